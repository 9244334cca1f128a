#include "Despachante.h"
#include "Trace.h"

#include <algorithm>

namespace Canal {

namespace {

const QString Curinga = QStringLiteral("*");

// Keeps the sender in the session while one handler runs, whatever it throws.
class TRemetenteAtivo {
public:
    explicit TRemetenteAtivo(const TRemetente &r) : m_anterior(Sessao().vRemetente) { Sessao().vRemetente = r; }
    ~TRemetenteAtivo() { Sessao().vRemetente = m_anterior; }
    TRemetenteAtivo(const TRemetenteAtivo &) = delete;
    TRemetenteAtivo &operator=(const TRemetenteAtivo &) = delete;

private:
    TRemetente m_anterior;
};

// Which of two heads that both match a command it runs under. Read from the left, the
// first place where one has a word and the other "*" decides for the word: the words
// a command starts with are its head, so "|MSG|TRN|" is a message reading "TRN", never a
// turn of a combatant keyed "MSG". Otherwise the longer head wins.
bool Precede(const QStringList &a, const QStringList &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const bool palavraA = a[i] != Curinga;
        const bool palavraB = b[i] != Curinga;
        if (palavraA != palavraB)
            return palavraA;
    }
    return a.size() > b.size();
}

// A short, single-line picture of a command for the error buffer: its first words.
QString Resumo(const TComando &c)
{
    QString s = QStringLiteral("|") + c.Palavras().mid(0, 3).join(u'|') + u'|';
    s.replace(u'\r', u' ').replace(u'\n', u' ');
    if (s.size() > 80)
        s = s.left(80) + QStringLiteral("...");
    return s;
}

}

TDespachante::TDespachante(QString nome) : m_nome(std::move(nome)) {}

void TDespachante::Registrar(const QStringList &cabeca, TManipulador manipulador, TQuemEnvia quem)
{
    for (TEntrada &e : m_entradas) {
        if (e.cabeca == cabeca) {
            e.manipulador = std::move(manipulador);
            e.quem = quem;
            return;
        }
    }
    m_entradas.append({cabeca, std::move(manipulador), quem});
}

const TDespachante::TEntrada *TDespachante::Escolher(const TComando &comando) const
{
    const QStringList &p = comando.Palavras();
    const TEntrada *melhor = nullptr;
    for (const TEntrada &e : m_entradas) {
        if (e.cabeca.isEmpty() || e.cabeca.size() > p.size())
            continue;
        bool casa = true;
        for (qsizetype i = 0; i < e.cabeca.size() && casa; ++i)
            casa = e.cabeca[i] == Curinga || e.cabeca[i] == p[i];
        if (!casa)
            continue;
        if (!melhor || Precede(e.cabeca, melhor->cabeca))
            melhor = &e;
    }
    return melhor;
}

QStringList TDespachante::CabecaDe(const TComando &comando) const
{
    const TEntrada *e = Escolher(comando);
    return e ? e->cabeca : QStringList();
}

void TDespachante::Descartar(const QString &motivo) const
{
    // The error line names the poller's step, which stays the current procedure
    // after the trace line that marks the drop.
    const QString rotina = m_nome + QStringLiteral(".Despachar");
    const QString passo = Uteis::ProcAtual();
    Uteis::AppendError(passo + QStringLiteral(" - ") + rotina + QStringLiteral(": ") + motivo);
    Uteis::Trace(rotina + QStringLiteral("_Descartado"));
    Uteis::ProcAtual() = passo;
}

TDespacho TDespachante::Despachar(const TRecebido &recebido)
{
    if (recebido.texto.trimmed().isEmpty())
        return TDespacho::Vazio;
    return Despachar(TComando::Ler(recebido.texto), recebido.remetente);
}

TDespacho TDespachante::Despachar(const TComando &comando, const TRemetente &remetente)
{
    const TEntrada *e = Escolher(comando);
    if (!e) {
        Descartar(QStringLiteral("Comando desconhecido descartado: ") + Resumo(comando));
        return TDespacho::Desconhecido;
    }
    if (e->quem == TQuemEnvia::SoMestre && !(remetente.valido && remetente.mestre)) {
        // The head only: the rest may be a private message or a secret test.
        Descartar(QStringLiteral("Comando do mestre enviado por outro usuário descartado: |") + e->cabeca.join(u'|') + u'|'
                  + QStringLiteral(" (usuário ")
                  + (remetente.valido ? remetente.idUsuario : QStringLiteral("desconhecido")) + u')');
        return TDespacho::Recusado;
    }
    // Copy the handler: it may register or replace handlers while it runs.
    const TManipulador manipulador = e->manipulador;
    const TComando comCabeca = comando.ComCabeca(int(e->cabeca.size()));
    TRemetenteAtivo ativo(remetente);
    manipulador(comCabeca, remetente);
    return TDespacho::Executado;
}

}
