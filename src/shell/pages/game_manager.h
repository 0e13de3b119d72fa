// The voices that praise the child.
#pragma once

#include <string_view>

#include "core/events/event_names.h"

namespace quillabo::GameManager {

inline constexpr std::string_view EVENT_POPUP = events::popup;

// GamePageManager starts with this list and steps through it by position, so the order here is the
// order of play. Its counter wraps at the size of the list, so an entry can be added without a
// change there.
inline constexpr std::string_view AwardSounds[] = {
    "voice_award/award1",  "voice_award/award2",  "voice_award/award3",  "voice_award/award4",  "voice_award/award5",
    "voice_award/award6",  "voice_award/award7",  "voice_award/award8",  "voice_award/award9",  "voice_award/award10",
    "voice_award/award11", "voice_award/award12", "voice_award/award13", "voice_award/award14", "voice_award/award15",
    "voice_award/award16", "voice_award/award17", "voice_award/award18", "voice_award/award19",
};

// PlayLongAwardImmediately picks by place, counting from 1: a call with 3 plays
// "longaward3_imsoproudofu". An entry put in the middle would shift what the later numbers play.
inline constexpr std::string_view LongAwardSounds[] = {
    "voice_award/longaward1_greatjob",
    "voice_award/longaward2_welldone",
    "voice_award/longaward3_imsoproudofu",
    "voice_award/longaward4_itisamazing",
    "voice_award/longaward5_yougotit",
    "voice_award/longaward6_wowyoudidiit",
    "voice_award/longaward7_yrsotalented",
    "voice_award/longaward8_thatissoawsome",
    "voice_award/longaward9_practicemakesperfect",
    "voice_award/longaward10_wowitmakesmewantfly",
    "voice_award/longaward11_good_helper",
    "voice_award/longaward12_that's_what_i_want",
    "voice_award/longaward13_you're_special",
    "voice_award/longaward14_looks_wonderful",
    "voice_award/longaward15_that'sbeautiful",
};

}  // namespace quillabo::GameManager
