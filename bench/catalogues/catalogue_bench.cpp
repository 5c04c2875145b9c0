// The lightest section of a whole catalogue under each code (every section checked in
// order of mass until one passes; a load that only the heaviest sections carry makes
// it check nearly all) against the baseline of the same code's own search of whole-mm
// walls for one tube, in the same run. The ratio is how many wall searches a catalogue
// search costs; the absolute time is what a user waits.
//
//   build/bench/catalogues/catalogue_bench

#include <benchmark/benchmark.h>

#include <string>

#include "catalogues/catalogue_list.h"
#include "catalogues/section_search.h"
#include "codes/rule_set.h"

namespace {

namespace cat = valdrin::catalogues;
namespace codes = valdrin::codes;

struct Setting {
    const char* code;
    const char* catalogue;
    codes::InputTexts texts;  // a load the catalogue's heavy end carries
};

const Setting kSettings[] = {
    {"cecs28-90", "en10219-2", {{"le", "4"}, {"n", "7000"}, {"m", "300"}}},
    {"gb50936-2014", "en10210-2", {{"l", "4"}, {"n", "9000"}, {"m", "300"}, {"steel", "Q355"}}},
    {"en1994-1-1", "en10210-2", {{"l", "4"}, {"n", "9000"}, {"m", "300"}, {"phi-t", "2"}}},
    {"aisc360-22", "aisc-hss-round", {{"l", "12"}, {"n", "1500"}, {"m", "300"}, {"fpc", "5"}}},
};

void lightestSection(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    const codes::RuleSet& rules = *codes::ruleSetNamed(s.code);
    cat::SectionRequest request;
    request.catalogue = cat::catalogueNamed(s.catalogue);
    std::size_t checked = 0;
    for (auto _ : state) {
        const codes::CodeDesign d = cat::designWithCatalogue(rules, s.texts, request);
        checked = d.section->lighter.size() + (d.section->chosen ? 1 : 0);
        benchmark::DoNotOptimize(d.thickness);
    }
    state.SetLabel(std::string(s.code) + " " + s.catalogue + ": " + std::to_string(checked) + " of " +
                   std::to_string(request.catalogue->sections.size()) + " sections checked");
}

// The baseline: the code's own search for one tube of the catalogue's size range.
void wallSearch(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    const codes::RuleSet& rules = *codes::ruleSetNamed(s.code);
    codes::InputTexts texts = s.texts;
    texts["d"] = rules.millimetresPerDiameterUnit(texts) == 1.0 ? "406.4" : "16";
    for (auto _ : state)
        benchmark::DoNotOptimize(rules.design(texts).thickness);
    state.SetLabel(std::string(s.code) + " D 406.4 mm");
}

BENCHMARK(lightestSection)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(wallSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
