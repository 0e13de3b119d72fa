// The names on the event bus, with the arguments that each carries. The two of pausing belong to `Director`.
#pragma once

#include <string_view>

namespace quillabo::events {

using Name = std::string_view;

inline constexpr Name popup = "event_popup";
inline constexpr Name uiDisappearEffect = "event_ui_disappear_effect";

// The progress bar
inline constexpr Name showProgress = "event_show_progress_indicator";             // string key
inline constexpr Name setProgress = "event_set_progress_indicator_progress";      // string key, float from 0 to 1
inline constexpr Name resetProgress = "event_reset_progress_indicator_progress";  // string key
inline constexpr Name animateProgress = "event_animation_progress";               // three floats
inline constexpr Name hideProgress = "event_hide_progress_indicator";

// The story's subtitles
inline constexpr Name showTimelineText = "EVENT_SHOW_TIMELINE_TEXT";             // string text, float seconds
inline constexpr Name hideTimelineTextDelay = "EVENT_HIDE_TIMELINE_TEXT_DELAY";  // float seconds
inline constexpr Name hideTimelineText = "EVENT_HIDE_TIMELINE_TEXT";
inline constexpr Name skipText = "EVENT_SKIP_TEXT";

// The indicators
inline constexpr Name showTap = "EVENT_SHOW_TAP";                   // Vec3
inline constexpr Name showStar = "EVENT_SHOW_STAR";                 // Vec3
inline constexpr Name showEatParticle = "EVENT_SHOW_EAT_PARTICLE";  // Vec3
inline constexpr Name showLean = "EVENT_SHOW_LEAN";                 // Vec3, bool
inline constexpr Name hideTap = "EVENT_HIDE_TAP";
inline constexpr Name hideLean = "EVENT_HIDE_LEAN";

}  // namespace quillabo::events
