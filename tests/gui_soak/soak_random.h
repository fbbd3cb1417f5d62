// The walk's random numbers: splitmix64, the same sequence on every machine
// and standard library, so that a seed names one walk everywhere.
#pragma once

#include <cstdint>
#include <vector>

class SoakRandom {
public:
    explicit SoakRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 ... n-1 (0 when n is not positive).
    int Below(int n) { return n <= 0 ? 0 : int(Next() % std::uint64_t(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    double Uniform(double low, double high) { return low + (high - low) * double(Next() >> 11) / double(1ull << 53); }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[std::size_t(Below(int(items.size())))];
    }

    // The seed of one independent stream of a walk: each step draws its
    // action and its answers from streams of its own, so that a step does
    // not change what later steps do by drawing more or fewer numbers.
    static std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t step, std::uint64_t stream) {
        SoakRandom mixer(seed * 0x100000001B3ull + step * 0x9E3779B97F4A7C15ull + stream);
        mixer.Next();
        return mixer.Next();
    }

private:
    std::uint64_t state;
};
