#pragma once

// The contract between the host and a plug-in: the function tables and the handshake.

#include "sdkdocument.h"
#include "sdkviewer.h"

#include <span>
#include <string>
#include <string_view>

// clang-format off
#define SDK_TABLE_BEGIN(Record, name) struct Record { static constexpr std::string_view NAME = name;
#define SDK_CALL(Result, Name, Parameters) Result (*Name) Parameters;
#define SDK_TABLE_END };
#include "tables/all.inc"
// clang-format on

/// The table of that name, or null when the host has none of at least `size` bytes. Tables only ever grow at their
/// end, so a newer host serves an older plug-in.
using GetTableProc = const void* (*)(std::string_view name, std::size_t size);

inline constexpr std::uint32_t HANDSHAKE_VERSION = 0x00020000;

/// What the plug-in hands to the host. The host calls the first three procedures in this order at start-up, and
/// gives the plug-in up when one answers false; it calls `unload` after the last document has been closed.
struct PIHandshakeData
{
    ASAtom extensionName = ASAtomNull;
    bool (*exportHFTs)() = nullptr;
    bool (*importReplaceAndRegister)() = nullptr;
    bool (*init)() = nullptr;
    bool (*unload)() = nullptr;
};

/// The one function that a plug-in exports, with C linkage. False refuses the handshake.
using PlugInMainProc = bool (*)(std::uint32_t handshakeVersion, GetTableProc getTable, PIHandshakeData* data);
inline constexpr char PLUGIN_ENTRY_NAME[] = "PlugInMain";
