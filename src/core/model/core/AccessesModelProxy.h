/*
 * Gives the rest of the client its addresses as ready strings, so that no caller needs to know the
 * host or the scheme. Most getters hand a fixed path to endpoint(), which puts the kept prefix and
 * the common endpoint folder before it. The others go their own way: to a fixed host, to another
 * port or protocol, or to a file that the edition names.
 */
#pragma once

#include "platform/bus/Proxy.h"

// A forward declaration is enough, since this header only returns a reference to it.
struct Edition;

/// The one place that forms the address of everything outside the client. Callers append only the
/// pieces of their own request.
class AccessesModelProxy : public Proxy {
public:
    static constexpr Word NAME{"AccessesModelProxy"};

    AccessesModelProxy() : Proxy(NAME) {}

    // Sign-in and sign-up
    QString loginAddress() const { return endpoint("login/"); }
    // A path that ends in a slash is returned with it, so a piece appended to it must not begin
    // with another.
    QString forgotPasswordAddress() const { return endpoint("password/"); }
    // Has the same path as aboutInfoAddress(), but on the host of the running edition.
    QString aboutInfoHTMLFormattedAddress() const { return endpoint("static/about-us"); }
    QString registerFormInfoAddress() const { return endpoint("register-form"); }
    QString registerSubmitInfoAddress() const { return endpoint("register-submit"); }

    // Studies and worklists
    QString studiesAddress() const { return endpoint("studies/"); }
    QString deleteStudyAddress() const { return endpoint("study/delete/"); }
    QString imagesAddress() const { return endpoint("study/images/"); }
    QString schedulingListURL() const { return endpoint("spl/json"); }
    QString schedulingList2URL() const { return endpoint("plist/json"); }
    QString rewievedServiceURL() const { return endpoint("reviews/study"); }

    // Archive search and moves
    QString qrGroupListAddress() const { return endpoint("dicom-net/user-groups"); }
    QString serversListAddress() const { return endpoint("dicom-net/user-servers/"); }
    QString cFindRequestAddress() const { return endpoint("dicom-net/cfind"); }
    QString cMoveAddress() const { return endpoint("dicom-net/cmove"); }
    QString mciCFindServiceURL() const { return endpoint("dicom-net/mpl"); }

    // Reports
    QString hl7ReportAddress() const { return endpoint("study/hl7-report/"); }
    QString hl7ReportByAccNumAddress() const { return endpoint("study/hl7-report-acc"); }
    QString reportFaxURL() const { return endpoint("study/hl7-report-fax"); }
    // Built on the prefix directly, because this path lies outside the folder that endpoint()
    // inserts.
    QString reportExportByAccNumAddress() const { return urlPrefix() + "/reports/export"; }

    // Sharing
    QString sharedUserListAddress() const { return endpoint("share/study-shared-with/"); }
    QString shareStudyAddress() const { return endpoint("share/study"); }
    QString shareStudyWithGuestAddress() const { return endpoint("share/guest"); }
    QString unshareStudyAddress() const { return endpoint("unshare/study"); }
    QString userNameListAddress() const { return endpoint("share/user-list"); }
    QString filteredUserNameListAddress() const { return endpoint("user-search/xml"); }

    // Groups
    QString groupsListAddress() const { return endpoint("avc-group/list"); }
    QString creatingGroupsAddress() const { return endpoint("avc-group/add"); }
    QString deletingGroupsAddress() const { return endpoint("avc-group/delete/"); }
    QString viewGroupAddress() const { return endpoint("avc-group/view/"); }
    QString editGroupAddress() const { return endpoint("avc-group/edit/"); }

    // Order exam and decision support
    QString orderExamSourceDataAddress() const { return endpoint("exam/form"); }
    QString orderExamSubmitDataAddress() const { return endpoint("exam/form/submit"); }
    QString cdsDSNAndModalityListAddress() const { return endpoint("ndsc/dsn-modality/"); }
    QString cdsBodyAreaListAddress() const { return endpoint("ndsc/body-areas/"); }
    QString cdsProcedureListAddress() const { return endpoint("ndsc/procedures/"); }
    QString cdsIndicationListAddress() const { return endpoint("ndsc/indications-by-proc/"); }
    QString cdsScoreAddress() const { return endpoint("ndsc/score"); }

    // On the velto server, whatever the edition
    QString aboutInfoAddress() const;
    // Uses https even where the running edition is not secure.
    QString qrStatusReportAddress() const;

    // Conferences
    QString mediaServerAddress() const;
    // Unlike mediaServerAddress(), it names its port, 8443, and lets the edition choose the
    // scheme.
    QString mediaServerRTMPSAddress() const;

    // Re-rendering. The service knows its source by this very spelling.
    QString amfSource() const { return "com.vantorilabs.blazeds.image.LutProcesso"; }
    QString amfDestination() const { return "lutprocessor"; }
    // The prefix has to end at the bare host, with no slash or port, for this port to be appended.
    QString amfEndpoint() const { return urlPrefix() + ":8400/blazeds"; }
    QString amfChannelId() const { return "my-amf"; }
    // Extends amfEndpoint(), so a secure edition gives https, its host and then
    // :8400/blazeds/messagebroker/amf.
    QString amfChannelURI() const { return amfEndpoint() + "/messagebroker/amf"; }

    // Assets
    QString termsOfUseLocalAddress() const;
    // Comes from the edition as it stands, with no prefix added.
    QString hipaaAgreementLocalFileAddress() const;

protected:
    /// Scheme and host, chosen at the first use and kept for the run.
    QString urlPrefix() const;

private:
    // Takes the path without a leading slash: "login/" becomes the prefix followed by
    // /apps/endpoints/login/.
    QString endpoint(const char* path) const;
    // Throws std::logic_error while no ApplicationBuildProxy is registered.
    const Edition& edition() const;

    // Empty until urlPrefix() first runs; mutable because that getter is const.
    mutable QString _urlPrefix;
};
