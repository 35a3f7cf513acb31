#include "tools/propcalc/Jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "fast/FastEvaluation.h"

namespace {

// Small enough to share out the states of one table, large enough that a
// block costs far more than taking it.
constexpr std::size_t kBlock = 256;

}  // namespace

void ForEachBlockOfStates(std::size_t count, int jobs, int argumentUnits, int resultUnits,
                          const std::function<void(CPropertiesCalc&, std::size_t, std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        CPropertiesCalc calc{FastEvaluation()};
        calc.m_argumentUnits = argumentUnits;
        calc.m_resultUnits = resultUnits;
        for (;;) {
            const std::size_t begin = next.fetch_add(kBlock);
            if (begin >= count)
                return;
            work(calc, begin, std::min(count, begin + kBlock));
        }
    };
    const std::size_t blocks = (count + kBlock - 1) / kBlock;
    const std::size_t threads =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), 1, std::max<std::size_t>(blocks, 1));
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
}

int JobCountOf(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= kMaxJobs ? n : -1;
}
