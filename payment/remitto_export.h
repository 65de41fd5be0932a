#pragma once
// Export macro of Remitto.
#ifdef REMITTO_BUILD
#define REMITTO_API __declspec(dllexport)
#else
#define REMITTO_API __declspec(dllimport)
#endif
