/*
 * Builds a player's command channel for tests without the real sheet. Each poll runs the canal,
 * which fetches queued "PDJ" commands through the entrega and hands them to callbacks. One factory
 * forwards plain test requests, the other routes game commands to a jogo whose resisted tests go
 * to the caller.
 */
#include "CanalDoJogador.h"

#include "CanalJogador.h"
#include "ICallbackSink.h"
#include "JogoJogador.h"
#include "Sessao.h"

struct TCanalDoJogador {
    // Declared first so it is destroyed last: the canal's fetch callback reaches it through a raw
    // pointer.
    std::unique_ptr<Canal::TEntrega> entrega;
    std::unique_ptr<TCanalJogador> canal;
    std::unique_ptr<TJogoJogador> jogo;
};

std::shared_ptr<TCanalDoJogador> CriaCanalDoJogador(const QString &idCmp, const QString &idPer,
                                                    std::function<void(const QString &, const QString &, int, int)> teste)
{
    auto c = std::make_shared<TCanalDoJogador>();
    c->entrega = std::make_unique<Canal::TEntrega>();
    TVizinhosCanalJogador v;
    Canal::TEntrega *entrega = c->entrega.get();
    v.Buscar = [entrega, idCmp, idPer] { return entrega->Buscar(*Canal::Sink(), QStringLiteral("PDJ"), idCmp, idPer); };
    // As the sheet wires it: no form opened lets the request go.
    v.Teste = [teste](const TPedidoJogador &p) { teste(p.nome, p.descricao, p.bonus, p.valor); };
    c->canal = std::make_unique<TCanalJogador>(std::move(v));
    return c;
}

void Retorno(TCanalDoJogador &c) { c.canal->Retorno(); }

std::shared_ptr<TCanalDoJogador> CriaCanalComJogo(
    const QString &idCmp, const QString &idPer,
    std::function<bool(const QString &, int, const std::function<bool(qint64)> &)> resistido)
{
    auto c = std::make_shared<TCanalDoJogador>();
    c->entrega = std::make_unique<Canal::TEntrega>();
    // The callbacks hold a raw pointer because a captured shared_ptr would make the object own
    // itself and never be freed.
    TCanalDoJogador *p = c.get();
    TVizinhosCanalJogador v;
    v.Buscar = [p, idCmp, idPer] { return p->entrega->Buscar(*Canal::Sink(), QStringLiteral("PDJ"), idCmp, idPer); };
    v.Donos = [] { return CanalJogador::Donos(); };
    // The jogo is looked up at call time, since it is created only after the canal.
    v.Jogo = [p](const QStringList &cabeca, const Canal::TComando &comando) { p->jogo->Executa(cabeca, comando); };
    c->canal = std::make_unique<TCanalJogador>(std::move(v));
    TVizinhosJogoJogador j;
    j.Possui = [p](const TRemetente &r, qint64 id) { return p->canal->Possui(r, id); };
    j.CA = [] { return QStringLiteral("15 T:+12 S:-14"); };
    j.formularios.Teste = [p, resistido](const TTesteJogador &t, const TEfeitoJogador *, bool) {
        // Ownership is judged against the session's sender when possui is called, not when it is
        // built.
        resistido(t.nome, t.valor, [p](qint64 id) { return p->canal->Possui(Sessao().vRemetente, id); });
    };
    c->jogo = std::make_unique<TJogoJogador>(std::move(j));
    return c;
}
