#pragma once

// The size of the square a pick takes, as last chosen while picking, kept beside the recent
// colours (pick-size in their folder) for the next run.
namespace PickSampleSize {

// The size kept; 1 (a single pixel) where none is, or what is there is no size.
int saved();
// Keeps size; a folder that cannot be written leaves the old one, without a word: the size is a
// convenience, and the pick it came from has done its work.
void save(int size);

} // namespace PickSampleSize
