#pragma once

// Registers the advertising and analytics components and enums with the reflection registry.
void registerMonetisationTypes();
