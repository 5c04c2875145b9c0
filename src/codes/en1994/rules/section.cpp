#include "section.h"

namespace valdrin::en1994 {

Section circularSection(double d, double t)
{
    Section s;
    s.d = d;
    s.t = t;
    const Ext D(d), T(t);
    store(s.di, D - (Ext(2) * T));
    const Ext di(s.di);
    store(s.Aa, (Ext(kPi) * T) * (D - T));
    store(s.Ac, ((Ext(kPi) * di) * di) / Ext(4));
    store(s.Ia, (((Ext(kPi) * T) * (D - T)) * ((D * D) + (di * di))) / Ext(16));
    store(s.Ic, ((((Ext(kPi) * di) * di) * di) * di) / Ext(64));
    store(s.Wpa, (T * (((D * D) + (D * di)) + (di * di))) / Ext(3));
    store(s.Wpc, ((di * di) * di) / Ext(6));
    return s;
}

}  // namespace valdrin::en1994
