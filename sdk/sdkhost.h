#pragma once

// The host's side of the contract: it defines every call of tables/*.inc once, in this namespace.

#include "sdktables.h"

// clang-format off
namespace host::calls {

#define SDK_TABLE_BEGIN(Record, name)
#define SDK_CALL(Result, Name, Parameters) Result Name Parameters;
#define SDK_TABLE_END
#include "tables/all.inc"

/// The host's GetTableProc.
inline const void* getTable(std::string_view wanted, std::size_t size)
{
#define SDK_TABLE_BEGIN(Record, name) if (wanted == Record::NAME && size <= sizeof(Record)) { static const Record table{
#define SDK_CALL(Result, Name, Parameters) &Name,
#define SDK_TABLE_END }; return &table; }
#include "tables/all.inc"
    return nullptr;
}

} // namespace host::calls
// clang-format on
