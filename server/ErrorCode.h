#pragma once
// Every `errcode` the server answers. Anything but OK is a refusal that changed nothing.

namespace server::errcode {

inline constexpr const char* OK = "TRUE";
inline constexpr const char* MALFORMED = "E1001";        // not a well-formed request
inline constexpr const char* UNKNOWN_ACTION = "E1002";   // no such flag
inline constexpr const char* UNAUTHORIZED = "E1003";     // custno and token do not match
inline constexpr const char* BAD_VALUE = "E1004";        // a field out of range or naming nothing
inline constexpr const char* WRONG_SECRET = "E1005";     // not the device secret of that adid
inline constexpr const char* NOT_ENOUGH_RUBY = "E2001";  // balance below the price
inline constexpr const char* ALREADY_DONE = "E2002";     // paid, claimed or attended already
inline constexpr const char* LIMIT_REACHED = "E2003";    // the day's limit is used up
inline constexpr const char* BAD_CODE = "E3001";         // data code unknown, used or expired
inline constexpr const char* TOO_MANY_TRIES = "E3002";   // too many data-code attempts this hour
inline constexpr const char* BAD_IMAGE = "E4001";        // not a picture of the expected kind
inline constexpr const char* TOO_LARGE = "E4002";        // bytes or dimensions over the cap
inline constexpr const char* BAD_ROOM = "E4003";         // cdata or hdata not of the expected shape
inline constexpr const char* BAD_NICK = "E4004";         // nickname empty, too long or not text
inline constexpr const char* LIKE_REFUSED = "E4101";  // own entry, already liked, or no such entry
inline constexpr const char* NOT_FOUND = "E5001";     // no such entry of the player
inline constexpr const char* INTERNAL = "E9000";      // the server failed; nothing changed
inline constexpr const char* PURCHASE_UNVERIFIED = "E9999";  // purchase not verified
inline constexpr const char* PURCHASE_INVALID =
    "E9990";  // purchase report unusable or unverifiable now

}  // namespace server::errcode
