#pragma once

// Closes every open preview window.
void closeAllPreviews();
