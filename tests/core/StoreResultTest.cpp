#include "core/StoreResult.h"

#include <gtest/gtest.h>

#include <optional>

TEST(StoreResultTest, AFailureWithoutTextStillReadsAsAFailureWithAReason)
{
    // A driver may fail without any text (a transaction refused on a closed
    // connection); the caller must still see a failure and have words to show.
    const StoreResult<int> number = StoreResult<int>::failure(QString());
    EXPECT_FALSE(number);
    EXPECT_FALSE(number.error().isEmpty());
    EXPECT_EQ(number.valueOr(7), 7);

    const StoreResult<> done = StoreResult<>::failure(QString());
    EXPECT_FALSE(done);
    EXPECT_FALSE(done.error().isEmpty());

    // Finding nothing is no failure: the test of the result is not the test
    // of the optional inside it.
    const StoreResult<std::optional<int>> nothing = std::optional<int>();
    EXPECT_TRUE(nothing);
    EXPECT_TRUE(nothing.error().isEmpty());
    EXPECT_FALSE(nothing->has_value());
}
