#pragma once

namespace pawtel {

// Makes the interface controls available to templates under their type names.
void RegisterUiComponents();

}  // namespace pawtel
