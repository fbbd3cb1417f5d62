// Allocation failures on demand, for the tests of what the program does when
// memory runs out.  The test binaries replace the global operator new and
// delete with versions over malloc and free, one of which fails when told
// to: it throws std::bad_alloc, or gives null for the nothrow forms.
#pragma once

#include <cstddef>

// The next allocation of low to high bytes after `after` such allocations
// fails; the ones after it succeed again.
void FailOneAllocation(std::size_t low, std::size_t high, int after = 0);
// Whether that allocation has failed (a new FailOneAllocation forgets it).
bool AllocationRefused();
// Takes back a FailOneAllocation whose allocation has not come.
void StopFailingAllocations();
