#pragma once
// Every payment sheet registers its host with the online module's database, which lies in the
// machine-wide online folder. After this call the test host counts as registered already, so its
// sheets never write into the database another test process set up meanwhile; tests of the
// online roads register anew under the online lock.
void ZvkHostGiltAlsRegistriert();
