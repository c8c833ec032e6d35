// What the program sets up on its application, once the application object
// exists and before it makes its window.
#pragma once

void SetUpApplication();
