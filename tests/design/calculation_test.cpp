#include <gtest/gtest.h>
#include <map>
#include "design/column_design.h"
#include "design/result_lines.h"
using namespace valdrin;
struct Port : FieldPort {
  std::map<InputField, std::string> t{{InputField::DEdit,"500"},{InputField::LeEdit,"4.5"},{InputField::NEdit,"5000"},{InputField::MEdit,"1000"},{InputField::fcEdit,"15.0"},{InputField::faEdit,"215.0"}};
  std::string fieldText(InputField f) override { return t[f]; }
  void rejectText(InputField, int) override {}
};
TEST(Smoke, Initial) {
  ColumnDesign c; Port p;
  EXPECT_EQ(c.calculate(p, 0, 0), CalculationOutcome::Found);
  EXPECT_EQ(c.state().t, 44);
  for (auto& l : resultLines(c.resultsState())) std::cout << withGreek(l) << "\n";
}
