/*
 * Draws numbers, list entries and weighted choices from one seeded engine, so the same seed and
 * the same order of calls give the same results.
 */
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace test {

template <typename Value>
struct Weighted
{
    int weight;
    Value value;
};

/// The standard's distributions differ between libraries, and a seed must mean the same everywhere.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    // The limit must not be 0, so lists to choose from must not be empty.
    std::size_t below(std::size_t limit) { return m_engine() % limit; }
    /// Both ends are included.
    int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <typename Value = std::string>
    Value oneOf(const std::vector<Value>& values)
    {
        return values[below(values.size())];
    }

    template <typename Value = std::function<void()>>
    Value weighted(const std::vector<Weighted<Value>>& options)
    {
        std::vector<const Value*> lots;
        // Each option gets as many lots as its weight: weights 3 and 1 make four lots, of which
        // three are the first option's. An option of weight 0 is never drawn.
        for (const auto& [weight, value] : options)
            lots.insert(lots.end(), weight, &value);
        return *oneOf(lots);
    }

private:
    std::mt19937 m_engine;
};

} // namespace test
