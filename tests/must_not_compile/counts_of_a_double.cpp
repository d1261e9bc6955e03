// The build checks that this does not compile: reading takes a count below 0 as 0, which it cannot do for a double.
#include "platform/core/fields.h"

namespace {

struct Ledger {
    double balance = 0;
    FIELDS(balance)
    COUNTS(balance)
};

} // namespace

Quorvane::Field DescribedLedger(Ledger& ledger) {
    return Quorvane::FieldOf(ledger);
}
