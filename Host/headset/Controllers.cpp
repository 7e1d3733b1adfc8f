/*
 * Turns the two hand controllers into pointer samples through OpenXR actions. The constructor
 * makes an action set, suggests bindings for several kinds of controller, makes an aim space for
 * each hand and attaches the set to the session. `Sample` then syncs the actions, reads each
 * trigger and locates each aim. What it remembers between calls, the focus losses and which hands
 * have tracked their position, decides when an aim is withheld.
 */
#include "Host/headset/Controllers.h"

#include <fmt/format.h>

namespace zeph {
namespace {

constexpr std::array HandPaths{"/user/hand/left", "/user/hand/right"};

struct Profile {
    const char* Name;
    const char* Trigger;
};

// The select action is boolean, so for an analogue `trigger/value` the runtime decides at what
// pull it counts as pressed.
constexpr std::array Profiles{
    Profile{"khr/simple_controller", "select/click"},
    Profile{"htc/vive_controller", "trigger/value"},
    Profile{"microsoft/motion_controller", "trigger/value"},
    Profile{"oculus/touch_controller", "trigger/value"},
    Profile{"valve/index_controller", "trigger/value"},
};

}  // namespace

Controllers::Controllers(XrInstance instance, const HeadsetSession& session)
    : m_Instance(instance),
      m_Session(session),
      m_Hands{PathOf(HandPaths[0]), PathOf(HandPaths[1])} {
    const XrActionSetCreateInfo setInfo{XR_TYPE_ACTION_SET_CREATE_INFO, nullptr, "gallery",
                                        "Gallery", 0};
    XrActionSet set = XR_NULL_HANDLE;
    XR_CHECK(xrCreateActionSet, instance, &setInfo, &set);
    m_Set.reset(set);

    // Suggestions are refused once the set is attached, so the actions and their bindings must
    // come before `xrAttachSessionActionSets`.
    m_Aim = CreateAction(XR_ACTION_TYPE_POSE_INPUT, "aim", "Aim");
    m_Select = CreateAction(XR_ACTION_TYPE_BOOLEAN_INPUT, "select", "Select");
    SuggestBindings();

    for (int hand = 0; hand < Hands; ++hand) {
        const XrActionSpaceCreateInfo info{XR_TYPE_ACTION_SPACE_CREATE_INFO, nullptr, m_Aim,
                                           m_Hands[hand], XrOrigin};
        XrSpace space = XR_NULL_HANDLE;
        XR_CHECK(xrCreateActionSpace, session, &info, &space);
        m_AimSpaces[hand].reset(space);
    }

    const XrSessionActionSetsAttachInfo attach{XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO, nullptr, 1,
                                               &set};
    XR_CHECK(xrAttachSessionActionSets, session, &attach);
}

XrPath Controllers::PathOf(const std::string& path) const {
    XrPath result = XR_NULL_PATH;
    XR_CHECK(xrStringToPath, m_Instance, path.c_str(), &result);
    return result;
}

XrAction Controllers::CreateAction(XrActionType type, std::string_view name,
                                   std::string_view label) const {
    auto info = Blank<XrActionCreateInfo>(XR_TYPE_ACTION_CREATE_INFO);
    // `copy` adds no terminator, so the last byte is kept back for it; a longer name is cut.
    name.copy(info.actionName, sizeof info.actionName - 1);
    label.copy(info.localizedActionName, sizeof info.localizedActionName - 1);
    info.actionType = type;
    // One action serves both hands; a query names the hand's path to get that hand's state.
    info.countSubactionPaths = Hands;
    info.subactionPaths = m_Hands.data();
    XrAction action = XR_NULL_HANDLE;
    XR_CHECK(xrCreateAction, m_Set.get(), &info, &action);
    return action;
}

void Controllers::SuggestBindings() const {
    for (const Profile& profile : Profiles) {
        std::vector<XrActionSuggestedBinding> bindings;
        for (const char* hand : HandPaths) {
            bindings.push_back({m_Aim, PathOf(fmt::format("{}/input/aim/pose", hand))});
            bindings.push_back(
                {m_Select, PathOf(fmt::format("{}/input/{}", hand, profile.Trigger))});
        }
        auto info = Blank<XrInteractionProfileSuggestedBinding>(
            XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING);
        info.interactionProfile = PathOf(fmt::format("/interaction_profiles/{}", profile.Name));
        info.countSuggestedBindings = bindings.size();
        info.suggestedBindings = bindings.data();

        // A runtime that does not know one kind of controller can still serve the others.
        const XrResult result = xrSuggestInteractionProfileBindings(m_Instance, &info);
        if (result != XR_ERROR_PATH_UNSUPPORTED) {
            Check(result, "xrSuggestInteractionProfileBindings");
        }
    }
}

std::array<PointerSample, Controllers::Hands> Controllers::Sample(XrTime time) {
    std::array<PointerSample, Hands> samples{{{.Id = PointerIds[0]}, {.Id = PointerIds[1]}}};
    // Counting losses also catches focus that went and came back between two samples: if the count
    // moves from 2 to 3, this sample has no aim, and the next compares 3 with 3 and goes on.
    const int lossesBefore = std::exchange(m_FocusLosses, m_Session.FocusLosses());
    if (!m_Session.IsFocused() || m_FocusLosses != lossesBefore) return samples;

    const XrActiveActionSet active{m_Set.get(), XR_NULL_PATH};
    const XrActionsSyncInfo sync{XR_TYPE_ACTIONS_SYNC_INFO, nullptr, 1, &active};
    // The action states read below change only at this call.
    XR_CHECK(xrSyncActions, m_Session, &sync);

    for (int hand = 0; hand < Hands; ++hand) {
        const XrActionStateGetInfo query{XR_TYPE_ACTION_STATE_GET_INFO, nullptr, m_Select,
                                         m_Hands[hand]};
        auto trigger = Blank<XrActionStateBoolean>(XR_TYPE_ACTION_STATE_BOOLEAN);
        XR_CHECK(xrGetActionStateBoolean, m_Session, &query, &trigger);
        // The next controller in this hand may be of another kind.
        if (!trigger.isActive) m_TracksPosition[hand] = false;

        const std::optional<Location> aim = m_Session.Locate(m_AimSpaces[hand].get(), time);
        if (!trigger.isActive || !aim) continue;
        // A hand that has tracked its position gets no aim while that tracking is gone; one that
        // never has keeps its aim.
        if (m_TracksPosition[hand] && !aim->PositionTracked) continue;
        // Here the flag can only rise: either it is still false or the position is tracked. Only
        // an inactive trigger clears it.
        m_TracksPosition[hand] = aim->PositionTracked;

        samples[hand].Aim = Ray{aim->Position, aim->Forward()};
        samples[hand].Pressed = trigger.currentState;
    }
    return samples;
}

}  // namespace zeph
