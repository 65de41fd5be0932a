#pragma once
// The stand-in bridge object: IDispatch by dispatch id, as the payment module calls it.
#include "StandinObject.h"
#include "StmZvkStore.h"
#include <map>
#include <string>

class StmZvkBridge : public StandinObject {
public:
    StmZvkBridge();
    virtual ~StmZvkBridge();

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO*, UINT*) override;

private:
    // The arguments of one call, first argument at index 0.
    class Argumente {
    public:
        explicit Argumente(const DISPPARAMS& params) : m_params(params) {}
        UINT Anzahl() const { return m_params.cArgs; }
        long Zahl(UINT i) const;
        double Kommazahl(UINT i) const;
        std::string Text(UINT i) const;
        void SetzeRef(UINT i, long wert) const;
        bool IstPasswort(DISPID id, UINT i) const;
        std::string Beschreibung(DISPID id) const;

    private:
        const VARIANT& Arg(UINT i) const { return m_params.rgvarg[m_params.cArgs - 1 - i]; }
        const DISPPARAMS& m_params;
    };

    // Carries out operation id; the result is an int or a text.
    HRESULT Fuehre(DISPID id, const Argumente& a, VARIANT* result);
    long Zahlung(bool lastschrift, const Argumente& a, std::string& text);
    std::string SucheKonto(const Argumente& a);
    std::string LegeKontoAn(const Argumente& a);
    std::string RichteOnlineEin(const Argumente& a);
    long WaehleKonto();
    void FuelleKontoEinstellungen(const StmKonto& konto);
    void Uebernimm(const std::string& praefix);
    long Scheitert() const;

    StmZvkStore m_store;
    std::map<int, std::string> m_texte;
    std::map<int, long> m_zahlen;
    std::string m_nachricht;
    // The calls this object received, counted from 1.
    long m_aufrufe;
};
