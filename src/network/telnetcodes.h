#pragma once
// The bytes of Telnet (RFC 854, 855) and of its COM port control option (RFC 2217) that the network
// port speaks.
#include <QtGlobal>

namespace zent {

namespace Telnet {
// Commands, each after the IAC byte (interpret as command).
inline constexpr quint8 Se = 240;  // end of a subnegotiation
inline constexpr quint8 Nop = 241;
inline constexpr quint8 DataMark = 242;
inline constexpr quint8 Break = 243;
inline constexpr quint8 InterruptProcess = 244;
inline constexpr quint8 AbortOutput = 245;
inline constexpr quint8 AreYouThere = 246;
inline constexpr quint8 EraseCharacter = 247;
inline constexpr quint8 EraseLine = 248;
inline constexpr quint8 GoAhead = 249;
inline constexpr quint8 Sb = 250;  // a subnegotiation begins
inline constexpr quint8 Will = 251;
inline constexpr quint8 Wont = 252;
inline constexpr quint8 Do = 253;
inline constexpr quint8 Dont = 254;
inline constexpr quint8 Iac = 255;

// Options.
inline constexpr quint8 BinaryOption = 0;  // RFC 856
inline constexpr quint8 EchoOption = 1;  // RFC 857
inline constexpr quint8 SuppressGoAheadOption = 3;  // RFC 858
inline constexpr quint8 ComPortOption = 44;  // RFC 2217

inline constexpr char Cr = 13;
inline constexpr char Nul = 0;
}  // namespace Telnet

// RFC 2217's commands, as the client sends them; the server's answer to each carries the code plus
// ServerOffset.
namespace ComPort {
inline constexpr quint8 Signature = 0;
inline constexpr quint8 SetBaudRate = 1;
inline constexpr quint8 SetDataSize = 2;
inline constexpr quint8 SetParity = 3;
inline constexpr quint8 SetStopSize = 4;
inline constexpr quint8 SetControl = 5;
inline constexpr quint8 NotifyLineState = 6;
inline constexpr quint8 NotifyModemState = 7;
inline constexpr quint8 FlowControlSuspend = 8;
inline constexpr quint8 FlowControlResume = 9;
inline constexpr quint8 SetLineStateMask = 10;
inline constexpr quint8 SetModemStateMask = 11;
inline constexpr quint8 PurgeData = 12;
inline constexpr quint8 ServerOffset = 100;

// Values of SET-PARITY, SET-STOPSIZE and SET-CONTROL.
inline constexpr quint8 ParityNone = 1;
inline constexpr quint8 ParityOdd = 2;
inline constexpr quint8 ParityEven = 3;
inline constexpr quint8 ParityMark = 4;
inline constexpr quint8 ParitySpace = 5;
inline constexpr quint8 StopBitsOne = 1;
inline constexpr quint8 StopBitsTwo = 2;
inline constexpr quint8 StopBitsOneAndHalf = 3;
inline constexpr quint8 NoFlowControl = 1;
inline constexpr quint8 XonXoffFlowControl = 2;
inline constexpr quint8 HardwareFlowControl = 3;
inline constexpr quint8 DtrOn = 8;
inline constexpr quint8 RtsOn = 11;
// SET-CONTROL's values that set (or ask for) the outbound flow control; the others are break, DTR,
// RTS and the inbound flow control.
inline constexpr quint8 LastOutboundFlowValue = 3;

// NOTIFY-LINESTATE's error bits.
inline constexpr quint8 OverrunError = 0x02;
inline constexpr quint8 ParityError = 0x04;
inline constexpr quint8 FramingError = 0x08;
inline constexpr quint8 BreakDetected = 0x10;
inline constexpr quint8 LineErrors = OverrunError | ParityError | FramingError | BreakDetected;
}  // namespace ComPort

}  // namespace zent
