#pragma once

/// The process's memory.
namespace Memory {

/// Gives the pages that the allocator holds free back to the system. It takes a millisecond or so.
void ReturnFreed();

}  // namespace Memory
