#pragma once
// Hand-over of payments to StarMoney through its bridge object "Quorvel.StmZvk".
#include "framework.h"
#include "remitto_export.h"

class CLogin;
class CKonto;
class CZahlungsVerkehr;

// Result of gStarMnyBezahle when the user chose to configure the account's online service.
enum { STM_KONTO_EINRICHTEN = -1 };

REMITTO_API BOOL gIsStarMoneyInstalled();
REMITTO_API int gStarMnyCommand(CLogin* login, long befehl, const CString& argument);
REMITTO_API int gStarMnyCreateAcccount(CLogin* login, CKonto* konto, int& vorhanden);
REMITTO_API int gStarMnyAcccountAddOnline(CLogin* login, CKonto* konto);
REMITTO_API int gDlgSelectAccount(CLogin* login, CKonto* konto);
REMITTO_API int gDlgStarMnySettings(CLogin* login);
// 1 success, 0 failure, cancel or a refused second start, -1 (STM_KONTO_EINRICHTEN).
REMITTO_API int gStarMnyBezahle(CZahlungsVerkehr* zv);
