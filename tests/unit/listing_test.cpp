// The listing as the record alone defines it (reference_listing.h), which the program's
// must equal: its exact bytes for the shapes of queue that matter, and that it reads
// only the occupied slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "reference_listing.h"
#include "sq_queue.h"
#include "stream_io.h"

namespace {

// A queue whose every slot first holds a value that no case inserts, built by the
// given number of inserts (1, 2, 3, ...), removals, then inserts of the listed values.
SqQueue queueOf(int inserts, int removals, const std::vector<datatype>& values) {
  SqQueue queue;
  for (datatype& slot : queue.data) slot = 55555;
  InitQueue(queue);
  for (int k = 1; k <= inserts; ++k) enQueue(queue, k);
  for (int k = 0; k < removals; ++k) deQueue(queue);
  for (const datatype value : values) enQueue(queue, value);
  return queue;
}

struct ListingCase {
  const char* name;
  SqQueue queue;
  std::string expected;  // the text after the opening "[SELECT] 队列列表：[ "
};

TEST(Listing, WritesTheElementsOldestFirst) {
  constexpr datatype min = std::numeric_limits<datatype>::min();
  constexpr datatype max = std::numeric_limits<datatype>::max();
  const ListingCase cases[] = {
      {"empty", queueOf(0, 0, {}), "]\n"},
      {"emptied where it stands", queueOf(40, 40, {}), "]\n"},
      {"one element", queueOf(0, 0, {7}), "7 ]\n"},
      {"three elements", queueOf(3, 0, {}), "1, 2, 3 ]\n"},
      {"oldest removed", queueOf(3, 1, {}), "2, 3 ]\n"},
      {"signs and no fill", queueOf(0, 0, {-5, 12, 0}), "-5, 12, 0 ]\n"},
      {"widest values", queueOf(0, 0, {min, max}), "-2147483648, 2147483647 ]\n"},
      {"rear at 0: newest in slot 99", queueOf(99, 97, {500}), "98, 99, 500 ]\n"},
      {"wrapped", queueOf(99, 97, {500, 600}), "98, 99, 500, 600 ]\n"},
  };
  for (const ListingCase& c : cases) {
    EXPECT_EQ(recordListing(c.queue), c.expected) << c.name;
  }
}

TEST(Listing, FullQueueListsNinetyNineValues) {
  // Values of every width and both signs, in ring order across the wrap.
  std::vector<datatype> values;
  std::string expected;
  for (int k = 1; k <= 99; ++k) {
    values.push_back((k % 2 == 0 ? 1 : -1) * k * 21691753);
    expected += std::to_string(values.back()) + (k < 99 ? ", " : " ]\n");
  }
  EXPECT_EQ(recordListing(queueOf(30, 30, values)), expected);

  // The widest value in every slot fills the buffer exactly.
  const std::string widest =
      recordListing(queueOf(0, 0, std::vector<datatype>(99, std::numeric_limits<datatype>::min())));
  EXPECT_EQ(widest.size(), ListingCapacity);
  EXPECT_EQ(widest.substr(widest.size() - 14), "-2147483648 ]\n");
}

TEST(Listing, SelQueueWritesTheListingToStandardOutput) {
  const SqQueue queue = queueOf(5, 2, {-9});
  testing::internal::CaptureStdout();
  selQueue(queue);
  selQueue(queue);
  flushOutput();
  // "[SELECT] 队列列表：[ " in GBK, then the elements.
  const std::string once =
      "[SELECT] \xB6\xD3\xC1\xD0\xC1\xD0\xB1\xED\xA3\xBA[ " + recordListing(queue) + "\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), once + once);
}

}  // namespace
