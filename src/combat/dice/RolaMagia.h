#pragma once
// A spell cast from the spells form, after its dice: the touch attack, the caster level
// against spell resistance, the damage or healing total ("Cura Completa" heals ten per
// caster level), arcane spell failure and the spell's roll part. And the handover of the
// "AE_" kinds that name spells or spell-like abilities to the spells form.
//
//   TSaidaMagia r = RolaMagia(entrada, dados);   // dados from RolaDadosLivres
//   if (r.enviar) ... send r.parte to r.alvos with r.d20

#include "DadosLivres.h"
#include "MontaTipo.h"
#include "RegistroAtaque.h"
#include "VizinhosRolagem.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Rolagem {

// What the spells form holds for the spell being cast.
struct TConjuracao {
    QString registro;           // QrMagia: MAGIA, ID, FILTRO, RESUMO, TESTE, EFEITO ...
    QString tipoMagia;          // MAG_TIPO of the class record ("Arcanas", "Divinas" ...)
    int nivelConjurador = 0;
    QString metaPreparada;      // the prepared spell's metamagic ids
    int rodadasRepete = 0;      // rounds the spell's damage repeats
    int cdMagia = 0;            // the spell's own save DC for this caster; 0 for none
};

// The spells form as the dice form reaches it; an unwired piece means the form is not there.
struct TFormMagias {
    std::function<TConjuracao()> conjuracao;
    // Shows the spells form in a mode ("MAG" spells, "HSM" spell-like abilities) at the
    // dice form's place.
    std::function<void(const QString &modo)> abrir;
    // Records the dice form's place, so the spells form opens there (wired by the dice form).
    std::function<void()> guardaLugar;
};
TFormMagias &FormMagias();

// "HSM" for the spell-like abilities, "MAG" for a kind naming spells, "" otherwise.
QString ModoMagias(const QString &tipo);
// Hands the kind to the spells form with vMontando set while it opens. False (with an
// alert) when the spells form is not there.
bool EntregaMagias(const QString &tipo, IPerguntasRolagem &avisos);

// The set-up step of the spells handover; any other step goes to the one before it.
class TPassosMagias : public IPassosTipo {
public:
    explicit TPassosMagias(IPassosTipo *anterior, IPerguntasRolagem *avisos = nullptr)
        : m_anterior(anterior), m_avisos(avisos) {}
    bool Executa(Passo passo, const QString &tipo, TCamposTipo &c) override;
    void DnAdd(const QString &dna, TCamposTipo &c) override;
    void CmbBaseChg(TCamposTipo &c) override;
    IPassosTipo *Anterior() const { return m_anterior; }

private:
    IPassosTipo *m_anterior;
    IPerguntasRolagem *m_avisos;
};

// The caster level bonus of the metamagic and feats against spell resistance.
int BonusVencerRM(const TMetamagia &m);

struct TEntradaMagia {
    TConjuracao conjuracao;
    TMetamagia meta;
    QString qtdD20;              // EdtQD20
    Escolha escolha = Escolha::Normal;
    int infAc = 0;
    QString qtdRM, modRM;        // EdtQD22, EdtSD22
    QString chanceFalha;         // EdtSD100
    QString alvos;               // the marked targets, comma list
    QString conjurador;          // "<ATC>"; "" leaves it out
    std::optional<int> bando;    // warband units when a warband is the target
};

struct TSaidaMagia {
    QStringList linhas;          // for the result box
    QString alerta;              // shown when the spell stops
    bool enviar = false;
    int total = 0;
    Registro::TParte parte;
    QString d20;                 // the second die of the last hit pair
};
TSaidaMagia RolaMagia(const TEntradaMagia &e, const TSaidaLivres &dados);

// What the record of the spell carries besides its roll: name, id, filter, benefit strings
// and the save chosen on the form.
Registro::TMagia MagiaDoRegistro(const TConjuracao &c, const QString &beneficios, const QString &fracasso,
                                 const Registro::TSalvamento &salvamento, bool toque,
                                 const QString &elemento = QString());

}
