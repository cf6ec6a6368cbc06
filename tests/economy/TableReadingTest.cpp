/*
 * Reads one row of text attributes with lenient readers, which answer nothing or empty text, and
 * strict ones, which throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include "economy/tables/TableReading.h"

namespace {

TEST(TableReadingTest, AnAttributeThatARowMayLeaveOutReadsAsNothing) {
    const ConfigData::Attributes row{{"days", "3"}, {"tag", "-20%"}, {"title", "soon"}, {"amount", "many"}};
    EXPECT_EQ(TableReading::IntegerOrNone(row, "days"), 3);
    // Text that is not a number counts as none, just like the missing hours.
    EXPECT_EQ(TableReading::IntegerOrNone(row, "amount"), std::nullopt);
    EXPECT_EQ(TableReading::IntegerOrNone(row, "hours"), std::nullopt);
    EXPECT_EQ(TableReading::TextOrEmpty(row, "tag"), "-20%");
    EXPECT_EQ(TableReading::TextOrEmpty(row, "type"), "");
    // The strict readers refuse what the lenient ones pass over.
    EXPECT_THROW((void)TableReading::Integer(row, "amount"), std::invalid_argument);
    EXPECT_THROW((void)TableReading::Text(row, "type"), std::invalid_argument);
}

}  // namespace
