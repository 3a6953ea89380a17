#pragma once

namespace pawtel {

// Makes the interface controls, the window settings, the window classes and the adaptation
// behaviours available to templates.
void RegisterWindowComponents();

}  // namespace pawtel
