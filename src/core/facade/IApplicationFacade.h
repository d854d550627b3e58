/*
 * Puts a typed lookup in front of the models that the base Facade holds, so callers need not
 * repeat names or template arguments. Most getters pass only the type to retrieveProxy, while a
 * few pass a name. The results are plain pointers that can be null, so callers check them unless
 * they know the model is registered. Looking up leaves the registry as it is, except in
 * getCMoveProxy, which may add its model.
 */
#pragma once

#include "platform/bus/Facade.h"
#include "services/help/TService.h"

class AccessesModelProxy;
class ApplicationBuildProxy;
class CMoveProxy;
class ContentLimitProxy;
class DeleteStudyProxy;
class DICOMDataLoaderProxy;
class DICOMLibrary;
class DSProxy;
class GroupEditingProxy;
class GroupModeProxy;
class GroupProxy;
class ISchedulingModel;
class MediaConnectorProxy;
class OrderExamProxy;
class PlayingProxy;
class QRProxy;
class QRProxyBase;
class RLProxy;
class RPProxy;
class SettingsProxy;
class ShareStudyProxy;
class StudiesMoveStatusProxy;
class StudyLoadingAutomatizationRPProxy;
class TempProxy;
class ToolsProxyBase;
class UserDataProxy;
class ViewProxy;
class ViewTypesProxy;

/// Typed access to the models; null where none is registered. The getters are templates only so
/// that this header needs none of the models' headers: a caller includes the ones it uses.
class IApplicationFacade : public Facade {
public:
    // The default argument covers the usual call; a caller may name another type instead, and the
    // lookup is then made for that type.
    template <class T = TempProxy>
    T* tempProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = DICOMLibrary>
    T* dicomLibrary() const
    {
        // Looked up by an explicit name, which differs from the class name, so the model has to be
        // registered under exactly this string.
        return retrieveProxy<T>("DICOMLibraryProxy");
    }
    template <class T = MediaConnectorProxy>
    T* mediaConnector() const
    {
        return retrieveProxy<T>();
    }
    template <class T = SettingsProxy>
    T* getSettingsProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = ViewProxy>
    T* getViewProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = ViewTypesProxy>
    T* getViewTypeProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = PlayingProxy>
    T* getPlayingProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = QRProxy>
    T* getQRProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = RPProxy>
    T* getRPProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = StudyLoadingAutomatizationRPProxy>
    T* getStudyLoadingAutomatizationRPProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = AccessesModelProxy>
    T* getAccessesProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = UserDataProxy>
    T* getUserDataProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = DeleteStudyProxy>
    T* getDeleteStudyProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = ContentLimitProxy>
    T* getContentLimitProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = GroupModeProxy>
    T* getGroupModeProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = GroupEditingProxy>
    T* getGroupEditingProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = GroupProxy>
    T* getGroupProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = ShareStudyProxy>
    T* getShareStudyProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = StudiesMoveStatusProxy>
    T* getStudyMoveStatusProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = DSProxy>
    T* getDSProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = OrderExamProxy>
    T* getOrderExamProxy() const
    {
        return retrieveProxy<T>();
    }
    // Does the same lookup as tempProxy(), so a change to one has to be made to the other.
    template <class T = TempProxy>
    T* getTempProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = ApplicationBuildProxy>
    T* getApplicationBuildProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = DICOMDataLoaderProxy>
    T* getDICOMDataLoaderProxy() const
    {
        return retrieveProxy<T>();
    }
    template <class T = ISchedulingModel>
    T* getSchedulingProxy() const
    {
        // The type is only an interface here, so the name decides which registered model is found.
        return retrieveProxy<T>("SchedulingProxy");
    }
    template <class T = RLProxy>
    T* getRLProxy() const
    {
        return retrieveProxy<T>();
    }

    // Tools share one base and are told apart by key. A caller that needs more than the base names
    // the concrete type as T.
    template <class T = ToolsProxyBase>
    T* getToolProxy(const QString& key = TService::DEFAULT_KEY) const
    {
        // The key is not the registered name itself: TService derives that name, so registration
        // and lookup must agree on its rule.
        return retrieveProxy<T>(TService::getToolProxyNameByKey(key));
    }

    /// The move queue, which is registered on first use.
    CMoveProxy* getCMoveProxy(bool create = true);

    /// The edition's archive search, whichever of the two models that is.
    template <class T = QRProxyBase>
    T* getSearchProxy() const
    {
        // The order matters if both names are registered: QRProxy2 wins. With only QRProxy
        // registered, the first lookup gives null and the second supplies the result; with
        // neither, the caller gets null.
        T* proxy = retrieveProxy<T>("QRProxy2");
        return proxy ? proxy : retrieveProxy<T>("QRProxy");
    }
};
