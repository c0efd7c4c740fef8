#pragma once

// The plug-in's side of the contract: every call of tables/*.inc under its own name.

#include "sdktables.h"

// clang-format off
#define SDK_TABLE_BEGIN(Record, name)
#define SDK_CALL(Result, Name, Parameters) inline Result (*Name) Parameters = nullptr;
#define SDK_TABLE_END
#include "tables/all.inc"

/// Makes the calls usable. False when the host lacks a table.
inline bool importHostTables(GetTableProc getTable)
{
#define SDK_TABLE_BEGIN(Record, name) \
    if (const auto* table = static_cast<const Record*>(getTable(Record::NAME, sizeof(Record)))) {
#define SDK_CALL(Result, Name, Parameters) Name = table->Name;
#define SDK_TABLE_END } else return false;
#include "tables/all.inc"
    return true;
}
// clang-format on
