#pragma once

namespace pawtel {

// Makes the windows of the progression systems, the advertisement card and the rating dialog
// available to templates.
void RegisterProgressionWindows();

}  // namespace pawtel
