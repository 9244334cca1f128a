#include "Despachante.h"
#include "Trace.h"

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
    const int curingas = int(cabeca.count(Curinga));
    for (TEntrada &e : m_entradas) {
        if (e.cabeca == cabeca) {
            e.manipulador = std::move(manipulador);
            e.quem = quem;
            return;
        }
    }
    m_entradas.append({cabeca, std::move(manipulador), quem, curingas});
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
        if (!melhor || e.cabeca.size() > melhor->cabeca.size()
            || (e.cabeca.size() == melhor->cabeca.size() && e.curingas < melhor->curingas))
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
        Descartar(QStringLiteral("Comando do mestre enviado por outro usuário descartado: ") + Resumo(comando)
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
