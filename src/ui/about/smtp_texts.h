#pragma once
// The failure texts of the mail component, as the general error report shows them
// (it adds the full stop). Replies refused by the server are shown as their line.

namespace valdrin::ui::smtp_text {

inline constexpr const char* kNullRemoteAddress = "Null Remote Address";
inline constexpr const char* kConnectionFailed = "Connection Failed";
inline constexpr const char* kAlreadyConnected = "Already connected";
inline constexpr const char* kAuthenticationFailed = "Authentication failed";
inline constexpr const char* kIncompleteHeader = "Incomplete Header";
inline constexpr const char* kNotConnected = "Not Connected";
// The server dropped the connection while a reply was awaited.
inline constexpr const char* kConnectionClosed = "Connection closed by the mail server";
// A wait outlasted the component's bound: "Timed out after 30 s waiting for ...".
inline constexpr const char* kTimedOutPrefix = "Timed out after ";
inline constexpr const char* kWaitingForLookup = "the address of the mail server";
inline constexpr const char* kWaitingForConnection = "the connection to the mail server";
inline constexpr const char* kWaitingForReply = "the reply of the mail server";
inline constexpr const char* kWaitingForWrite = "the mail server to take the data";

}  // namespace valdrin::ui::smtp_text
