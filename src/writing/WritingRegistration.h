#pragma once
// Registers the Writing screens and names them in the type table.
void registerWritingScreens();
