#include "model/overprint.h"

namespace host::pdf {

namespace {

std::shared_ptr<const StateDictionary> makeDictionary(const std::string& entries, bool isOwnOverprint)
{
    auto dictionary = std::make_shared<StateDictionary>();
    dictionary->resource =
        internResource(category::EXT_GSTATE, CosValue::spelled("<</Type/ExtGState" + entries + ">>"));
    dictionary->isOwnOverprint = isOwnOverprint;
    return dictionary;
}

} // namespace

const std::shared_ptr<const StateDictionary>& overprintDictionary(bool overprint)
{
    static const auto on = makeDictionary("/OP true/op true", true);
    static const auto off = makeDictionary("/OP false/op false", false);
    return overprint ? on : off;
}

bool isOwnOverprint(const ExtGState* state)
{
    return state && state->dictionaries.size() == 1 && state->dictionaries.front()->isOwnOverprint;
}

const std::shared_ptr<ExtGState>& darkeningOverprint()
{
    static const auto state = [] {
        auto made = std::make_shared<ExtGState>();
        made->dictionaries = {makeDictionary("/OP true/op true/BM/Darken", false)};
        return made;
    }();
    return state;
}

} // namespace host::pdf
