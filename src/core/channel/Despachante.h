#pragma once
// Dispatch of fetched commands by their head words only.
//
// Each handler is registered under the words a command starts with ({"VTT", "POS"},
// {"RSP", "DN"}, {"*", "TRN"} where "*" stands for any one word, such as a
// combatant key). A command runs the one handler whose head matches its leading words:
// of several, the one with a word where the others have "*" at the first place they
// differ, then the longest; nothing found further inside the command, in a field or a
// tag, ever selects a handler.
//
// The sender the server reported is in Sessao().vRemetente while the handler runs
// and is passed to it. Heads registered as master-only run only when the sender is
// the campaign's master; otherwise the command is dropped and traced.
//
//   Canal::TDespachante d(QStringLiteral("TFrmFichas.Retorno"));
//   d.Registrar({"PV"}, [](const Canal::TComando &c, const TRemetente &) { SetaPV(c.Campo(0)); },
//               Canal::TQuemEnvia::SoMestre);
//   d.Registrar({"*", "TRN"}, [](const Canal::TComando &c, const TRemetente &) { Turno(c.Cabeca()[0], c.Campo(0)); });
//   d.Despachar(Canal::Buscar(QStringLiteral("PDJ"), Sessao().vID_PER));

#include "ICallbackSink.h"
#include "Comando.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace Canal {

using TManipulador = std::function<void(const TComando &comando, const TRemetente &remetente)>;

enum class TQuemEnvia {
    Qualquer,  // any member of the campaign
    SoMestre,  // only the campaign's master
};

enum class TDespacho {
    Executado,    // one handler ran
    Vazio,        // nothing fetched
    Desconhecido, // no head matched: dropped and traced
    Recusado,     // master-only head from someone else: dropped and traced
};

class TDespachante {
public:
    // nome names the dispatcher in the error buffer ("TFrmINI.Retorno").
    explicit TDespachante(QString nome);

    // Registers (or replaces) the handler of a head.
    void Registrar(const QStringList &cabeca, TManipulador manipulador, TQuemEnvia quem = TQuemEnvia::Qualquer);

    // Takes the command apart and runs its handler. The handler's exceptions reach
    // the caller (the poller's program-wide handler), with the sender cleared.
    TDespacho Despachar(const TRecebido &recebido);
    TDespacho Despachar(const TComando &comando, const TRemetente &remetente);

    // The registered head a command would run under; empty when none.
    QStringList CabecaDe(const TComando &comando) const;

private:
    struct TEntrada {
        QStringList cabeca;
        TManipulador manipulador;
        TQuemEnvia quem;
    };
    const TEntrada *Escolher(const TComando &comando) const;
    void Descartar(const QString &motivo) const;

    QString m_nome;
    QList<TEntrada> m_entradas;
};

}
