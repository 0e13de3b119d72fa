// Numbers whose meaning the native plug-in fixes.
#pragma once

#include <cstdint>

namespace quillabo {

// One bit each, so that a request can join several: kCamera | kRecordAudio is 4 + 256 = 260. The
// shifts are done in int, so a bit beyond 30 would need a 64-bit 1.
enum PERMISSION : int64_t {
    kReadCalendar = 1 << 0,
    kWriteCalendar = 1 << 1,
    kCamera = 1 << 2,
    kReadContacts = 1 << 3,
    kWriteContacts = 1 << 4,
    kGetAccounts = 1 << 5,
    kAccessFineLocation = 1 << 6,
    kAccessCoraseLocation = 1 << 7,
    kRecordAudio = 1 << 8,
    kReadPhoneState = 1 << 9,
    kCallPhone = 1 << 10,
    kReadCallLog = 1 << 11,
    kWriteCallLog = 1 << 12,
    kAddVoicemail = 1 << 13,
    kUseSIP = 1 << 14,
    kProcessOutgoingCalls = 1 << 15,
    kBodySensors = 1 << 16,
    kSendSMS = 1 << 17,
    kReadSMS = 1 << 18,
    kReceiveSMS = 1 << 19,
    kReceiveWapPush = 1 << 20,
    kReceiveMMS = 1 << 21,
    kReadExternalStorage = 1 << 22,
    kWriteExternalStorage = 1 << 23,
};

// Bits as well, joined for StartSession: AT_FLURRY | AT_GOOGLE is 5. A further kind must take the
// next free power of two, 16.
enum AnalyticsType { AT_UNKNOWN = 0, AT_FLURRY = 1, AT_NATIVE = 2, AT_GOOGLE = 4, AT_QUANTCAST = 8 };

enum class MoreGameAnimationType { MGAT_NORMAL, MGAT_BOUNCE, MGAT_EXPAND };

}  // namespace quillabo
