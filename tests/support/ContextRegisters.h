// The general registers of a CONTEXT by their x86 role, for the 32-bit and the 64-bit build:
// QV_REG(ip) is Eip or Rip, QV_REG(bp) Ebp or Rbp; the register dump names them the same way.
#pragma once

#ifdef _WIN64
#define QV_REG(role) R##role
#define QV_REG_NAME(role) "R" role
#else
#define QV_REG(role) E##role
#define QV_REG_NAME(role) "E" role
#endif
