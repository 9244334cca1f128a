/*
 * Turns event rows of the layer grid into edit boxes and back, decides what a character's meeting
 * with an event causes, and walks the question-and-roll flow of traps and doors. CaixasEvento and
 * EditaEvento are the two directions of an edit and share the coded Dados1 cell. Encontro marks
 * the character in Dados2 and answers a start state, 1 for a trap or 11 for a door. TFluxo::Inicia
 * takes such a state, Sim and Nao move it, and Armadilha turns the current state into the next
 * step to show.
 */
#include "EventosQuadro.h"

#include "Campos.h"
#include "EditorCamadas.h"
#include "GatilhosQuadro.h"
#include "Linhas.h"
#include "Listas.h"
#include "Texto.h"

namespace Eventos {

namespace {

// The ok flag keeps an empty or non-numeric cell apart from a real 0. Such a cell takes padrao: an
// empty Alerta cell, for example, reads as 1 in CaixasEvento.
int inteiroEvento(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// An empty cell and the word Nenhum both mean silence, since EditaEvento stores Nenhum when no
// listed sound is chosen. The name is not checked against Sons here.
bool temSom(const QString &som) { return !som.trimmed().isEmpty() && som.trimmed() != QLatin1String("Nenhum"); }

}

// These spellings are data: rows store them, PedidoSom accepts only an exact match, and ArquivoSom
// builds the file name from them. Altering an entry changes the file asked for, and rows still
// holding the old text no longer get an address.
const QStringList &Sons()
{
    static const QStringList sons{
        QStringLiteral("Avalanche"),
        QStringLiteral("Bater de asas"),
        QStringLiteral("Cachoeira Alto"),
        QStringLiteral("Cachoeira Baixo"),
        QStringLiteral("Cachoeira Médio"),
        QStringLiteral("Cachorro Rosna e Late"),
        QStringLiteral("Cachorro Rosna"),
        QStringLiteral("Cachorros Latindo 01"),
        QStringLiteral("Cachorros Latindo 02"),
        QStringLiteral("Carroça passando"),
        QStringLiteral("Cavalo Relinchar 01"),
        QStringLiteral("Cavalo Relinchar 02"),
        QStringLiteral("Cavalo Trotando"),
        QStringLiteral("Chuva Forte"),
        QStringLiteral("Chuva Suave"),
        QStringLiteral("Chuva Tempestade e Raios"),
        QStringLiteral("Chuva"),
        QStringLiteral("Cobra Chocalho"),
        QStringLiteral("Cobra Sibilar"),
        QStringLiteral("Coruja 01"),
        QStringLiteral("Coruja 02"),
        QStringLiteral("Coruja 03"),
        QStringLiteral("Coruja 04"),
        QStringLiteral("Corvo 01"),
        QStringLiteral("Corvo 02"),
        QStringLiteral("Corvo 03"),
        QStringLiteral("Engrenagens 01"),
        QStringLiteral("Engrenagens 02"),
        QStringLiteral("Engrenagens 03"),
        QStringLiteral("Engrenagens 04"),
        QStringLiteral("Enxame"),
        QStringLiteral("Espadas em combate"),
        QStringLiteral("Esqueletos"),
        QStringLiteral("Explosão Longe"),
        QStringLiteral("Explosão muito distante"),
        QStringLiteral("Explosão próximo"),
        QStringLiteral("Explosão"),
        QStringLiteral("Floresta Amazônica"),
        QStringLiteral("Floresta Entardecer"),
        QStringLiteral("Floresta Pássaros"),
        QStringLiteral("Fogueira 01"),
        QStringLiteral("Fogueira 02"),
        QStringLiteral("Fogueira e vento"),
        QStringLiteral("Goteira irritante"),
        QStringLiteral("Incêndio"),
        QStringLiteral("Insetos 01"),
        QStringLiteral("Insetos 02"),
        QStringLiteral("Lobo Uivo 01"),
        QStringLiteral("Lobo Uivo 02"),
        QStringLiteral("Maquina 01"),
        QStringLiteral("Maquina 02"),
        QStringLiteral("Maquina 03"),
        QStringLiteral("Maquina 04"),
        QStringLiteral("Maquina 05"),
        QStringLiteral("Maquina 06"),
        QStringLiteral("Maquina 07"),
        QStringLiteral("Maquina 08"),
        QStringLiteral("Maquina 09"),
        QStringLiteral("Maquina 10"),
        QStringLiteral("Maquina enguiçando"),
        QStringLiteral("Maquina Tear"),
        QStringLiteral("Mercado Medieval"),
        QStringLiteral("Mina Mineradores"),
        QStringLiteral("Mina Vagões Água"),
        QStringLiteral("Mina Vagões"),
        QStringLiteral("Moinho de Vento"),
        QStringLiteral("Morcegos"),
        QStringLiteral("Mosquito"),
        QStringLiteral("Nadando"),
        QStringLiteral("Oceano não manso"),
        QStringLiteral("Oceano Praia"),
        QStringLiteral("Oceano Revolto"),
        QStringLiteral("Oceano Tempestade"),
        QStringLiteral("Peixes no lago"),
        QStringLiteral("Ratos"),
        QStringLiteral("Remando Canoa"),
        QStringLiteral("Riacho"),
        QStringLiteral("Rio próximo a cachoeira"),
        QStringLiteral("Rio"),
        QStringLiteral("Roleta"),
        QStringLiteral("Rugido Dragão 01"),
        QStringLiteral("Rugido Dragão 02"),
        QStringLiteral("Rugido Dragão 03"),
        QStringLiteral("Rugido Leão 01"),
        QStringLiteral("Rugido Leão 02"),
        QStringLiteral("Rugido Monstro 01"),
        QStringLiteral("Rugido Monstro 02"),
        QStringLiteral("Rugido Monstro 03"),
        QStringLiteral("Rugido Monstro 04"),
        QStringLiteral("Rugido Monstro 05"),
        QStringLiteral("Rugido Monstro ao longe"),
        QStringLiteral("Rugido Monstro Ecoa"),
        QStringLiteral("Rugido Tigre 01"),
        QStringLiteral("Rugido Tigre 02"),
        QStringLiteral("Rugido Urso"),
        QStringLiteral("Sapos no Lago"),
        QStringLiteral("Sinos ao alvorecer"),
        QStringLiteral("Sinos da catedral"),
        QStringLiteral("Sirene 01"),
        QStringLiteral("Sirene Defesa Civil Nuclear"),
        QStringLiteral("Sirene Defesa Civil"),
        QStringLiteral("Sirene Naval"),
        QStringLiteral("Suspense - Ecos de batidas em Metal"),
        QStringLiteral("Suspense - Ecos Estranho"),
        QStringLiteral("Suspense - Gotas"),
        QStringLiteral("Suspense - Grito apavorante da criatura"),
        QStringLiteral("Suspense - Noite com Grilos"),
        QStringLiteral("Suspense - Palavras em idioma desconhecido"),
        QStringLiteral("Suspense - Passaro sai vonado"),
        QStringLiteral("Suspense - Pássaros em construção antiga"),
        QStringLiteral("Suspense - Passaros saem voando"),
        QStringLiteral("Suspense - Passos 01"),
        QStringLiteral("Suspense - Passos 02"),
        QStringLiteral("Suspense - Piso de tabuas e portas sendo abertas"),
        QStringLiteral("Suspense - Ranger de Porta ou Janela"),
        QStringLiteral("Suspense - Respiração forte da criatura"),
        QStringLiteral("Suspense - Runido da criatura"),
        QStringLiteral("Suspense - Som Estranho"),
        QStringLiteral("Suspense - Som Fantasmagórico"),
        QStringLiteral("Suspense - Sons Tecnos"),
        QStringLiteral("Suspense - Um forte vento passa por vocês"),
        QStringLiteral("Suspense - Voo do montro ao longe"),
        QStringLiteral("Taverna 01"),
        QStringLiteral("Taverna 02"),
        QStringLiteral("Taverna 03"),
        QStringLiteral("Taverna 04"),
        QStringLiteral("Teleporte 01"),
        QStringLiteral("Teleporte 02"),
        QStringLiteral("Teleporte 03"),
        QStringLiteral("Teleporte 04"),
        QStringLiteral("Teleporte Fadas"),
        QStringLiteral("Tiro 01"),
        QStringLiteral("Tiro 02"),
        QStringLiteral("Tiro de canhão e bala acertando alguém"),
        QStringLiteral("Tiro Laser"),
        QStringLiteral("Tiro metralhadora"),
        QStringLiteral("Tiro ou canhão"),
        QStringLiteral("Tiro Pistola 01"),
        QStringLiteral("Tiro Pistola 02"),
        QStringLiteral("Tiro Plasma"),
        QStringLiteral("Ventania"),
        QStringLiteral("Vento Assobiando"),
        QStringLiteral("Vento"),
        QStringLiteral("Zumbis 01"),
        QStringLiteral("Zumbis 02"),
        QStringLiteral("Zumbis 03"),
        QStringLiteral("Zumbis 04"),
    };
    return sons;
}

// All white space goes and the rest is lowercased, while punctuation stays: "Suspense - Gotas"
// gives suspense-gotas.mp3 and "Tiro 01" gives tiro01.mp3.
QString ArquivoSom(const QString &nome)
{
    QString f;
    for (const QChar c : Uteis::StripAccents(nome))
        if (!c.isSpace())
            f += c;
    return f.toLower() + QStringLiteral(".mp3");
}

// nmRep is a sound name, optionally followed by | and a repeat count. "Vento|3" asks for
// /Efeitos/vento.mp3 under the base, with vezes 3 if MaxVezes allows it. An empty base or an
// unlisted name answers the request with its defaults.
TPedidoSom PedidoSom(const QString &nmRep, const QString &base)
{
    TPedidoSom p;
    const QStringList c = nmRep.split(QLatin1Char('|'));
    const QString nome = c.value(0);
    // Trailing slashes are cut because the path added below brings its own. A base made only of
    // slashes ends up empty and is refused.
    QString raiz = base.trimmed();
    while (raiz.endsWith(QLatin1Char('/')))
        raiz.chop(1);
    // Only the list's names: a received name never makes its own address.
    if (raiz.isEmpty() || !Sons().contains(nome))
        return p;
    p.endereco = raiz + QStringLiteral("/Efeitos/") + ArquivoSom(nome);
    // No digits means once, and a count of 0 is raised to 1. Three digits or more go straight to
    // MaxVezes, because a long run would overflow toInt, which then answers 0 and would end up as
    // 1.
    const QString digitos = Uteis::DigitsOnly(c.value(1));
    if (digitos.isEmpty())
        p.vezes = 1;
    else if (digitos.size() > 2)
        p.vezes = MaxVezes;
    else
        p.vezes = qBound(1, digitos.toInt(), MaxVezes);
    return p;
}

// The number is the row's rank among rows of the same type, counted from the top through r, so it
// depends on row order. Sounds and messages share one count: with a message in the first row and
// the sound Vento in the second, both of type 0, the names are "Mensagem (1) " and "Som (2)
// Vento".
QString NomeEvento(const TGradeCamada &g, int r)
{
    const QString tipo = g.Celula(r, ColEvento::Tipo).trimmed();
    int n = 0;
    for (int i = 0; i <= r && i < g.Linhas(); ++i)
        if (g.Celula(i, ColEvento::Tipo).trimmed() == tipo)
            ++n;
    const QString num = QStringLiteral(" (") + QString::number(n) + QStringLiteral(") ");
    if (tipo == QLatin1String("1"))
        return QStringLiteral("Armadilha") + num;
    if (tipo == QLatin1String("2"))
        return QStringLiteral("Portal") + num;
    if (tipo == QLatin1String("3"))
        return QStringLiteral("Porta") + num;
    const QString som = g.Celula(r, ColEvento::Som);
    return temSom(som) ? QStringLiteral("Som") + num + som.trimmed() : QStringLiteral("Mensagem") + num;
}

// With the panel visible, every active row forgets which characters met it, so Encontro counts
// them afresh; inactive rows keep their list. Blank names are filled in and existing ones kept.
// NomeEvento reads only types and sounds, so a name filled early in the loop does not affect later
// ones.
void PreparaGravacao(TGradeCamada &g, bool painelVisivel)
{
    for (int r = 0; r < g.Linhas(); ++r) {
        if (painelVisivel && g.Celula(r, ColEvento::Estado) == QLatin1String("Ativo"))
            g.SetCelula(r, ColEvento::Dados2, QString());
        if (g.Celula(r, ColEvento::Nome).trimmed().isEmpty())
            g.SetCelula(r, ColEvento::Nome, NomeEvento(g, r));
    }
}

// The order matters: DadosEvento falls back on index 2, which is D6.
const QStringList &Dados()
{
    static const QStringList d{QStringLiteral("D3"), QStringLiteral("D4"), QStringLiteral("D6"),
                               QStringLiteral("D8"), QStringLiteral("D10"), QStringLiteral("D12")};
    return d;
}

// The first entry is what DadosEvento stores when the box holds none of these.
const QStringList &Testes()
{
    static const QStringList t{QStringLiteral("FORT"), QStringLiteral("REF"), QStringLiteral("VON")};
    return t;
}

const QStringList &Efeitos()
{
    static const QStringList e{QStringLiteral("Anula"), QStringLiteral("Reduz")};
    return e;
}

// Rows store a position in this list, not the text: 3 stands for 5x. Inserting or reordering
// entries would change the meaning of rows already stored, and the list's size sets the upper
// bound in CaixasEvento and EditaEvento.
const QStringList &Repeticoes()
{
    static const QStringList r{QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("3x"), QStringLiteral("5x"),
                               QStringLiteral("10x"), QStringLiteral("20x"), QStringLiteral("99x")};
    return r;
}

// Fills the edit boxes from row r, sizes and positions going from squares to pixels at the given
// grade. Coded choices are bounded or replaced by a fallback, so a row with odd cells still gives
// usable boxes. A row outside the grid answers the defaults of TCaixasEvento.
TCaixasEvento CaixasEvento(const TGradeCamada &g, int r, double grade)
{
    TCaixasEvento c;
    if (r < 0 || r >= g.Linhas())
        return c;
    const auto cel = [&](int col) { return g.Celula(r, col); };
    c.ativo = cel(ColEvento::Estado) == QLatin1String("Ativo");
    c.nome = cel(ColEvento::Nome);
    c.largura = EditorCamadas::Pixels(cel(ColEvento::Largura), grade);
    c.altura = EditorCamadas::Pixels(cel(ColEvento::Altura), grade);
    c.x = EditorCamadas::Pixels(cel(ColEvento::X), grade);
    c.y = EditorCamadas::Pixels(cel(ColEvento::Y), grade);
    c.rotacao = cel(ColEvento::Rotacao);
    c.forma = cel(ColEvento::Forma).trimmed() == QLatin1String("2") ? 2 : 1;
    c.tipo = qBound(0, inteiroEvento(cel(ColEvento::Tipo), 0), 3);
    // Rule "3" (a row never edited) is none of the choices.
    const int regra = inteiroEvento(cel(ColEvento::Desativa), -1);
    // -1 stands for no choice made, which EditaEvento recognises.
    c.desativa = regra >= 0 && regra <= 2 ? regra : -1;
    c.alerta = qBound(0, inteiroEvento(cel(ColEvento::Alerta), 1), 3);
    c.mensagem = cel(ColEvento::Mensagem);
    c.parar = cel(ColEvento::Controle).trimmed() == QLatin1String("1");
    c.som = temSom(cel(ColEvento::Som)) ? cel(ColEvento::Som).trimmed() : QString();
    c.somPara = inteiroEvento(cel(ColEvento::SomPara), 1) == 0 ? 0 : 1;
    // The cell is an index into the seven Repeticoes, so a stored 9 is brought down to 6, the 99x
    // entry.
    c.repete = qBound(0, inteiroEvento(cel(ColEvento::Repete), 0), int(Repeticoes().size()) - 1);
    const QString dados = cel(ColEvento::Dados1);
    // Dados1 is laid out differently for each type, and cd01 and cd02 change meaning with it: the
    // search and disarm DCs of a trap, the unlocking and breaking DCs of a door. Type 0 has no
    // such data, so these boxes keep their defaults.
    if (c.tipo == 1) {
        const Cena::Armadilha a = Cena::LeArmadilha(dados);
        c.cd01 = QString::number(a.cdProcurar);
        c.cd02 = QString::number(a.cdOperar);
        c.dnQ = QString::number(a.dados);
        c.dnD = a.dado;
        c.dnS = QString::number(a.bonus);
        c.tst = a.teste;
        c.cd = QString::number(a.cdTeste);
        c.eft = a.efeito;
    } else if (c.tipo == 2) {
        const Cena::Portal p = Cena::LePortal(dados);
        // The target is held in squares, so it does not depend on the zoom: 4 squares at grade 45
        // show as 180 pixels, and DadosEvento divides them back into 4.
        c.xFim = QString::number(qRound64(p.x * grade));
        c.yFim = QString::number(qRound64(p.y * grade));
        c.visivel = p.visivel;
    } else if (c.tipo == 3) {
        const Cena::Porta p = Cena::LePorta(dados);
        c.cd01 = QString::number(p.cdAbrir);
        c.cd02 = QString::number(p.cdArrombar);
    }
    return c;
}

// Counterpart of the Dados1 branches in CaixasEvento. Only the boxes of the current type are
// coded, so turning a trap into a message drops its DCs and damage once EditaEvento stores the
// result.
QString DadosEvento(const TCaixasEvento &c, double grade)
{
    const auto numero = [](const QString &t) { return Cena::Inteiro(t.trimmed(), 0); };
    switch (c.tipo) {
    case 1: {
        Cena::Armadilha a;
        a.cdProcurar = numero(c.cd01);
        a.cdOperar = numero(c.cd02);
        a.dados = numero(c.dnQ);
        // Text outside the three lists is replaced rather than stored: the die becomes D6, the
        // save FORT and the effect Anula.
        a.dado = Dados().contains(c.dnD) ? c.dnD : Dados().value(2);
        a.bonus = numero(c.dnS);
        a.teste = Testes().contains(c.tst) ? c.tst : Testes().value(0);
        a.cdTeste = numero(c.cd);
        a.efeito = Efeitos().contains(c.eft) ? c.eft : Efeitos().value(0);
        return Cena::EscreveArmadilha(a);
    }
    case 2: {
        // Pixels to squares; a box that is no number is the map's corner.
        const double lado = grade > 0 ? grade : 30;
        Cena::Portal p;
        p.x = Cena::Decimal(c.xFim, 0) / lado;
        p.y = Cena::Decimal(c.yFim, 0) / lado;
        p.visivel = c.visivel;
        return Cena::EscrevePortal(p);
    }
    case 3: return Cena::EscrevePorta(Cena::Porta{numero(c.cd01), numero(c.cd02)});
    default: return QString();
    }
}

// Stores the boxes in row r and answers what changed for the caller. Dados2 is not written, so
// characters already marked as having met the event stay marked through an edit.
TEdicaoEvento EditaEvento(TGradeCamada &g, int r, const TCaixasEvento &c, double grade)
{
    TEdicaoEvento e;
    // Worked out before the row check, so the answer carries a rotation even when r is outside the
    // grid and nothing is written.
    e.rotacao = EditorCamadas::Rotacao(c.rotacao);
    if (r < 0 || r >= g.Linhas())
        return e;
    const bool ativo = g.Celula(r, ColEvento::Estado) == QLatin1String("Ativo");
    // Has to be compared before Estado is overwritten below, or the change could no longer be
    // seen. liga is 1 when the event is switched on, -1 when it is switched off, and keeps its
    // default otherwise.
    if (c.ativo != ativo)
        e.liga = c.ativo ? 1 : -1;
    const auto poe = [&](int col, const QString &v) { g.SetCelula(r, col, v); };
    poe(ColEvento::Estado, c.ativo ? QStringLiteral("Ativo") : QStringLiteral("Inativo"));
    poe(ColEvento::Nome, Uteis::StripQuotesCommas(c.nome));
    poe(ColEvento::Largura, EditorCamadas::Quadrados(c.largura, grade));
    poe(ColEvento::Altura, EditorCamadas::Quadrados(c.altura, grade));
    poe(ColEvento::X, EditorCamadas::Quadrados(c.x, grade));
    poe(ColEvento::Y, EditorCamadas::Quadrados(c.y, grade));
    poe(ColEvento::Tipo, QString::number(qBound(0, c.tipo, 3)));
    // A choice of -1 writes nothing, so a row whose rule is "3" keeps it through an edit that did
    // not pick another.
    if (c.desativa >= 0 && c.desativa <= 2)
        poe(ColEvento::Desativa, QString::number(c.desativa));
    poe(ColEvento::Alerta, QString::number(qBound(0, c.alerta, 3)));
    poe(ColEvento::Mensagem, Uteis::StripQuotesCommas(c.mensagem));
    poe(ColEvento::Controle, c.parar ? QStringLiteral("1") : QStringLiteral("0"));
    // Only a sound of the list is stored.
    poe(ColEvento::Som, Sons().contains(c.som.trimmed()) ? c.som.trimmed() : QStringLiteral("Nenhum"));
    poe(ColEvento::SomPara, c.somPara == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    poe(ColEvento::Repete, QString::number(qBound(0, c.repete, int(Repeticoes().size()) - 1)));
    poe(ColEvento::Dados1, DadosEvento(c, grade));
    poe(ColEvento::Rotacao, QString::number(e.rotacao));
    poe(ColEvento::Forma, c.forma == 2 ? QStringLiteral("2") : QStringLiteral("1"));
    return e;
}

// Without the check for an empty list the loop would have nothing to refuse and the answer would
// be true; under rule 2, Encontro would then switch the event off at the first meeting.
bool TodosMarcados(const QString &encontrados, const QStringList &jogadores)
{
    if (jogadores.isEmpty())
        return false;
    for (const QString &id : jogadores)
        if (!Uteis::ListContains(id, encontrados, true, true, true))
            return false;
    return true;
}

// Applies one character's meeting to this board's grid and collects what follows from it. A
// refused report leaves the grid untouched and returns the defaults. Under rule 2 with players 5
// and 8, the report for 5 only adds 5 to Dados2 and the row stays on; the one for 8 completes the
// list, so the row becomes Inativo and desativa is set. A second report for 5 adds no duplicate.
TEncontro Encontro(TGradeCamada &g, const QString &linha, const QString &id, bool remetenteDono,
                   bool tokenExiste, const QStringList &jogadores)
{
    TEncontro e;
    const int n = inteiroEvento(linha, -1);
    const QString quem = id.trimmed();
    // Only the character's own player reports it, with its token on this board, for a row
    // still on.
    if (n < 0 || n >= g.Linhas() || quem.isEmpty() || !remetenteDono || !tokenExiste ||
        g.Celula(n, ColEvento::Estado) != QLatin1String("Ativo"))
        return e;
    e.ignora = false;
    e.linha = n;
    QString encontrados = g.Celula(n, ColEvento::Dados2);
    if (!Uteis::ListContains(quem, encontrados, true, true, true))
        encontrados = Uteis::ListInsertSorted(quem, encontrados);
    g.SetCelula(n, ColEvento::Dados2, encontrados);
    // Runs after the insertion so that the meeting being reported counts too. Once the row is off,
    // the check above refuses further reports for it.
    if (g.Celula(n, ColEvento::Desativa).trimmed() == QLatin1String("2") && TodosMarcados(encontrados, jogadores)) {
        g.SetCelula(n, ColEvento::Estado, QStringLiteral("Inativo"));
        e.desativa = true;
    }
    const QString som = g.Celula(n, ColEvento::Som);
    // The sound and the message are decided independently: the first needs SomPara 1, the second
    // Alerta 1 and a text that is not blank. Neither depends on the event's type or on whether the
    // row was just switched off.
    if (temSom(som) && g.Celula(n, ColEvento::SomPara).trimmed() == QLatin1String("1")) {
        e.som = som.trimmed();
        e.repeticoes = Gatilhos::Repeticoes(g.Celula(n, ColEvento::Repete), 0);
    }
    if (!g.Celula(n, ColEvento::Mensagem).trimmed().isEmpty() && g.Celula(n, ColEvento::Alerta).trimmed() == QLatin1String("1"))
        e.mensagem = g.Celula(n, ColEvento::Mensagem);
    const QString tipo = g.Celula(n, ColEvento::Tipo).trimmed();
    // 1 and 11 are the opening questions in TFluxo::Armadilha for a trap and a door. 0 means there
    // is no flow to run, as with a message, a sound or a portal.
    e.estado = tipo == QLatin1String("1") ? 1 : tipo == QLatin1String("3") ? 11 : 0;
    // The first player's meeting switched a message or a portal off on every player's board
    // (his own "OFF"): this board's row follows, or its next save would switch it on again.
    // A trap or a door is switched off at the end of its flow.
    if (e.estado == 0 && g.Celula(n, ColEvento::Desativa).trimmed() == QLatin1String("1"))
        g.SetCelula(n, ColEvento::Estado, QStringLiteral("Inativo"));
    return e;
}

// A row outside the grid is refused for the master as well. The event's type and its current
// Estado play no part in the answer.
bool OffAceito(const TGradeCamada &g, int n, bool doMestre)
{
    if (n < 0 || n >= g.Linhas())
        return false;
    // A player switches off for the others only what the first player's meeting ends.
    return doMestre || g.Celula(n, ColEvento::Desativa).trimmed() == QLatin1String("1");
}

// The flow keeps the pointer without owning it, so the integer must outlive this object. With null
// the state lives in m_estado.
TFluxo::TFluxo(int *estadoCompartilhado) : estado(estadoCompartilhado) {}

// State changes go through here. When a shared integer is in use m_estado is not updated, so it
// must not be read in its place.
void TFluxo::define(int e)
{
    if (estado)
        *estado = e;
    else
        m_estado = e;
}

// Keeps the event and token so that a later Armadilha call with -2 and -2 can resume them. The
// start state is taken as given, and a shared integer is overwritten by it.
void TFluxo::Inicia(int e, int t, int estadoInicial)
{
    evento = e;
    token = t;
    define(estadoInicial);
}

// Questions sit on the odd states listed here. Yes moves to the next state, which carries out what
// was agreed, and no skips over it: from 3, yes gives 4 and no gives 5. In other states, such as
// the roll states 2 and 12, an answer changes nothing.
void TFluxo::Sim()
{
    switch (Estado()) {
    case 1: case 3: case 5: case 11: case 13: case 15: define(Estado() + 1); break;
    default: break;
    }
}

// At 5 a no leads to 7, which ends the flow with the trap still on. At 15 it leads to 17, passing
// over 16, the state that switches the door's event off.
void TFluxo::Nao()
{
    switch (Estado()) {
    case 1: case 3: case 5: case 11: case 13: case 15: define(Estado() + 2); break;
    default: break;
    }
}

// Answers what the named control would hold, read straight from the row's coded data. The type
// decides the meaning: EdtCD01 is the search DC on a trap and the unlocking DC on a door. Other
// types and unknown names give an empty text, and a row with too few columns is read as if the
// missing cells were empty.
QString TFluxo::Valor(const QStringList &linha, const QString &controle)
{
    const QString tipo = linha.value(ColEvento::Tipo).trimmed();
    const QString dados = linha.value(ColEvento::Dados1);
    if (tipo == QLatin1String("3")) {
        const Cena::Porta p = Cena::LePorta(dados);
        if (controle == QLatin1String("EdtCD01"))
            return QString::number(p.cdAbrir);
        if (controle == QLatin1String("EdtCD02"))
            return QString::number(p.cdArrombar);
        return QString();
    }
    if (tipo != QLatin1String("1"))
        return QString();
    const Cena::Armadilha a = Cena::LeArmadilha(dados);
    if (controle == QLatin1String("EdtCD01"))
        return QString::number(a.cdProcurar);
    if (controle == QLatin1String("EdtCD02"))
        return QString::number(a.cdOperar);
    if (controle == QLatin1String("EdtDnQ"))
        return QString::number(a.dados);
    if (controle == QLatin1String("CmbDnD"))
        return a.dado;
    if (controle == QLatin1String("EdtDnS"))
        return QString::number(a.bonus);
    if (controle == QLatin1String("CmbTst"))
        return a.teste;
    if (controle == QLatin1String("EdtCD"))
        return QString::number(a.cdTeste);
    if (controle == QLatin1String("CmbEFT"))
        return a.efeito;
    return QString();
}

// Answers the next step to show for the current state, for doors as well as traps. A question
// waits for Sim or Nao; a roll leaves the state where it is, so calling again without moving it
// gives the same roll. An end step puts the state back to 0, where a further call returns an empty
// step.
TPasso TFluxo::Armadilha(int e, int t, const QStringList &linha, const QString &nome)
{
    TPasso p;
    // The pair -2, -2 means the event and token of the flow already under way. A number still
    // negative after this returns an empty step and leaves the state and the remembered pair
    // alone.
    if (e == -2 && t == -2) {
        e = evento;
        t = token;
    }
    if (e < 0 || t < 0)
        return p;
    evento = e;
    token = t;
    // Only the layout that fits the row's type is decoded; the other struct keeps its defaults.
    // States 1 to 7 read the trap and 11 to 17 the door, so the start state must match the type,
    // as the one from Encontro does.
    const bool porta = linha.value(ColEvento::Tipo).trimmed() == QLatin1String("3");
    const Cena::Armadilha a = porta ? Cena::Armadilha{} : Cena::LeArmadilha(linha.value(ColEvento::Dados1));
    const Cena::Porta d = porta ? Cena::LePorta(linha.value(ColEvento::Dados1)) : Cena::Porta{};
    const auto pergunta = [&p](const QString &texto) {
        p.tipo = TPasso::Pergunta;
        p.texto = texto;
        return p;
    };
    // Both helpers fill the same p by reference, so flags set before the call, as in state 6, are
    // part of the step returned.
    const auto rolagem = [&p](const QString &teste, int cd) {
        p.tipo = TPasso::Rolagem;
        p.teste = teste;
        p.cd = cd;
        return p;
    };
    // Loops only to pass over states with nothing to show. Every continue goes to a higher state,
    // so it ends: a trap with search DC 0 and disarm DC 15 goes from 1 to 3 and asks about
    // disarming in the same call.
    for (;;) {
        switch (Estado()) {
        case 1:
            if (a.cdProcurar < 1) {
                define(3);
                continue;
            }
            return pergunta(nome + QStringLiteral(" ou algum Personagem próximo terá direito a um teste de procurar "
                                                  "para localizar e desarmar a armadilha?"));
        case 2: return rolagem(QStringLiteral("Teste de Procurar"), a.cdProcurar);
        case 3:
            if (a.cdOperar < 1) {
                define(5);
                continue;
            }
            return pergunta(nome + QStringLiteral(" ou algum Personagem próximo localizou e terá direito a um "
                                                  "teste de Operar Mecanismo ou outra forma de desarmar a armadilha?"));
        case 4: return rolagem(QStringLiteral("Teste de Operar Mecanismo"), a.cdOperar);
        // Asked whatever the DCs: a trap nobody may disarm still ends its flow here.
        case 5: return pergunta(QStringLiteral("A Armadilha Continua ativa e pode causar dano?"));
        // Reached by a yes at 5: the trap goes off. The step asks for the event to be switched off
        // and saved along with the damage roll, whose DC is that of the saving throw.
        case 6:
            p.desliga = true;
            p.grava = true;
            return rolagem(QStringLiteral("AE_Dano Extra"), a.cdTeste);
        // The trap did not go off, so the end step asks for a save but not for switching off.
        case 7:
            p.tipo = TPasso::Fim;
            p.grava = true;
            define(0);
            return p;
        // The door runs the same pattern: a DC below 1 drops that attempt, and with both below 1
        // the first thing asked is whether the door opens.
        case 11:
            if (d.cdAbrir < 1) {
                define(13);
                continue;
            }
            return pergunta(nome + QStringLiteral(" ou algum Personagem próximo Fará um teste de Abrir Fechadura?"));
        case 12: return rolagem(QStringLiteral("Teste de Abrir Fechadura"), d.cdAbrir);
        case 13:
            if (d.cdArrombar < 1) {
                define(15);
                continue;
            }
            return pergunta(nome + QStringLiteral(" ou algum Personagem Fará um teste de Arrombar?"));
        case 14: return rolagem(QStringLiteral("Teste de Força"), d.cdArrombar);
        case 15:
            return pergunta(nome + QStringLiteral(" Alguém obteve sucesso e a porta será Aberta e o Evento desativado?"));
        // Sets the flags and falls into 17 within the same call, so a yes at 15 gives one end step
        // that carries both. A no arrives at 17 directly and ends without them.
        case 16:
            p.desliga = true;
            p.grava = true;
            define(17);
            continue;
        case 17:
            p.tipo = TPasso::Fim;
            define(0);
            return p;
        // State 0 and numbers outside the flow end here, with nothing to show and the state
        // unchanged.
        default: return p;
        }
    }
}

}
