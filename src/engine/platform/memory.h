#pragma once

/// The process's memory.
namespace Memory {

/// Gives the pages that the allocator holds free back to the system. It takes a millisecond or so.
void ReturnFreed();
/// Has the allocator map each block of a megabyte or more on its own, which goes back to the system the moment it is
/// freed. Left to itself, the allocator raises that bound to the largest block freed so far, and then keeps the few
/// large blocks that pass through a frame (pictures being painted) in its heaps, where they raise the peak.
void MapLargeBlocksApart();

}  // namespace Memory
