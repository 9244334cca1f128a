#pragma once
// The sending of a roll in the running program: the entry filled from the session, the
// roll state and the acting character, and the outlet that sends on the live channel,
// writes hit points through the server and reaches the forms through TVizinhosEnvio.
//
//   Envio::TEntradaEnvio e = Envio::EntradaDaSessao();
//   e.alvos = alvos; e.parte = ...;          // what the roll adds
//   Envio::Envia(e);                         // sends, then writes the state back

#include "EnviaResultado.h"

#include <functional>

namespace Envio {

// What the sending reaches in forms and pieces outside the dice library; each owner wires
// its own. Unset: a notice goes to the dice form's message outlet, a field is not shown.
struct TVizinhosEnvio {
    std::function<void(const QString &texto)> ok;
    std::function<void(const QString &texto)> erro;
    // The master's damage form on his own combatant's record.
    std::function<void(const Registro::TRegistro &registro)> abreDano;
    // TFrmRolagens.Acao on the dice form.
    std::function<void()> preparaAcao;
    // The master's initiative requests (the request piece sends them).
    std::function<void()> pedidosIniciativa;
    // A hit-point field shown under the update guard ("Ficha", "Forma", "Aliados").
    std::function<void(const QString &campo, const QString &texto)> mostraPV;
    // The acting ally: its name, feats, hit-point field, and the PV key of its section.
    std::function<QString()> nomeAliado;
    std::function<QString()> talentosAliado;
    std::function<QString()> pvAliado;
    // The ally's section of the sheet store (vMetodo); "" for none.
    std::function<QString()> secaoAliado;
    // The acting shape's hit-point field.
    std::function<QString()> pvForma;
    // The point question (action and faith points): whether it comes first, and the piece
    // that asks it and later delivers the kept roll.
    std::function<bool()> perguntaPontos;
    TAdiamento adiarPontos;
    // The prepared metamagic list of the spell being cast, read and written back.
    std::function<QString()> metaPreparada;
    std::function<void(const QString &lista)> gravaMetaPreparada;
};
TVizinhosEnvio &VizinhosEnvio();

// The outlet of the running program.
class TSaidaSessao : public ISaidaEnvio {
public:
    bool Enviar(const TEndereco &para, const QString &texto) override;
    void Ok(const QString &texto) override;
    void Erro(const QString &texto) override;
    void Alerta(const QString &texto) override;
    void Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3,
                  int numero) override;
    void Debug(const QString &texto) override;
    void Trace(const QString &texto) override;
    void AbreDano(const Registro::TRegistro &registro) override;
    void PreparaAcao() override;
    void PedidosIniciativa() override;
    void RepeteMagia(int indice) override;
    void GravaResposta(const QString &valor) override;
    bool GravaPVPersonagem(qint64 idPer, int pv) override;
    std::optional<int> PVItem(qint64 idItem) override;
    bool GravaPVItem(qint64 idItem, int pv) override;
    QString ItemDoAtaque(int linha) override;
    void MostraPV(const QString &campo, const QString &texto) override;
    void GravaPVAliado(const QString &texto) override;
    bool CuraCriatura(const QString &nome, int cura) override;
};

// The entry as the session, the roll state and the acting character hold it now.
TEntradaEnvio EntradaDaSessao();
// Delivers with the running program's outlet and writes the changed state back.
void Envia(TEntradaEnvio &e);
// Writes the in/out fields of the entry back into the session and the roll state.
void DevolveEstado(const TEntradaEnvio &e);

}
