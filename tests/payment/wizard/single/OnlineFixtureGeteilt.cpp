// The online tests' application object and stand-in fixture (registration, database folder,
// SQLite queries), built into these tests as well.
#include "../../online/OnlineFixture.cpp"
#include "../../online/OnlineTestHost.cpp"
