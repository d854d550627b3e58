// Names of the records that travel on the bus and in view events, so that the tables of
// notifications and events need none of their headers.
#pragma once

#include "records/library/LibraryFwd.h"

#include <memory>
#include <vector>

// Records that are shared, changed in place and compared by identity.
struct BasicGroupInfo;
struct EditingGroupInfo;
class FoundStudyInfo;
struct GroupInfo;
struct ListItemSerieData;
struct QRetrieveData;
struct ReportViewData;
struct RLData;
struct SchedulingRequestData;
struct ToolInfo;
struct User;
struct UserNetInfo;
class WFWrapperVO;

using BasicGroupPtr = std::shared_ptr<BasicGroupInfo>;
using EditingGroupPtr = std::shared_ptr<EditingGroupInfo>;
using FoundStudyPtr = std::shared_ptr<FoundStudyInfo>;
using GroupPtr = std::shared_ptr<GroupInfo>;
using ListItemSeriePtr = std::shared_ptr<ListItemSerieData>;
using QRetrievePtr = std::shared_ptr<QRetrieveData>;
using ReportViewPtr = std::shared_ptr<ReportViewData>;
using RLDataPtr = std::shared_ptr<RLData>;
using SchedulingRequestPtr = std::shared_ptr<SchedulingRequestData>;
using ToolPtr = std::shared_ptr<ToolInfo>;
using UserPtr = std::shared_ptr<User>;
using UserNetPtr = std::shared_ptr<UserNetInfo>;
using WFWrapperPtr = std::shared_ptr<WFWrapperVO>;

// Records that are passed by value.
struct CachedSchedulingStatus; // The status of a cached patient list, with its request.
struct CATCData;
struct ChatMessage;
struct CMoveData;
struct CMoveInstruction;
struct ColorMatrix;
struct EditGroupInstruction;
struct FindDICOMDataCommandInfo;
struct Flip;
struct FRPCData;
struct GroupLists; // The user's own groups and those shared with the user.
struct InfoNotificationData;
struct LibraryListChangeObject;
struct LoadDICOMDataCommandInfo;
struct LoadStudyListInstruction;
struct MoveStatusUpdate; // What the poll of one study's move has found so far.
struct NewGroupInstruction;
struct OpenMyPatientsViewInstruction;
struct OpenShareStudyInstruction;
struct OpenViewData;
struct ReportPair; // The main report and, beside it, a prior one.
struct RulerInfo;
struct SelectDICOMDataCommandInfo;
struct SelectedImageWrapper;
struct SelectedSeriesWrapper;
struct SelectedStudyWrapper;
struct ShareStudyInstruction;
struct SplitScreenMode;
struct StudyReviewedFlagChangedInstruction;
struct StudyReviewedFlagInstruction;
struct SyncMessage; // One message between the participants of a conference.
struct TransformData;
struct UserAData;
struct WLVO;
