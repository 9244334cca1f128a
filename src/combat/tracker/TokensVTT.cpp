/*
 * Keeps the board's tokens in three parallel lists: the working rows, their server ids and the
 * rows as last loaded or stored. The same index must mean the same token in all three, so whatever
 * adds or drops a slot does it in each. Edits touch the working row alone until GravaToken sends
 * it, and a successful save brings the stored copy up to date. For a player, the difference
 * between the two copies decides what is sent.
 */
#include "TokensVTT.h"

#include "Consulta.h"
#include "LinhaToken.h"
#include "Sessao.h"

TTokensVTT::TTokensVTT(Gravador gravar) : m_gravar(std::move(gravar))
{
    if (!m_gravar)
        m_gravar = [](qint64 id, const QString &campos, const QStringList &valores) -> qint64 {
            return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("tokens"), QString::number(id), campos,
                                     valores);
        };
}

// The order must match the ColToken indexes, because GravaToken picks a player's column names from
// this list by index.
QString TTokensVTT::Campos()
{
    return QStringLiteral("NOME,ABREVIADO,ALI,TPINI,ID_PER,ID_MON,ID_MOD,ESPACO,ALCANCE,PV,GRID,PX,PY,TERRA,ESCALA,"
                          "VOO,DESLOCA,STATUS,ARMA,VISIVEL,ANGULO,CONTROLE,URL,UNIR,PROPORCAO");
}

void TTokensVTT::Limpa()
{
    m_linhas.clear();
    m_ids.clear();
    m_salvas.clear();
}

int TTokensVTT::CriaToken(const TNovoToken &n, int T)
{
    // The row starts blank, so rewriting a token also clears the columns not set below, such as
    // PX, PY and STATUS.
    QStringList l(ColToken::Total);
    l[ColToken::NOME] = n.Nome;
    l[ColToken::ALI] = n.ALI;
    l[ColToken::TPINI] = n.TPINI;
    l[ColToken::ID_PER] = n.ID_PER;
    l[ColToken::ID_MON] = n.ID_MON;
    l[ColToken::ID_MOD] = n.ID_MOD;
    l[ColToken::ESPACO] = n.ESPACO;
    l[ColToken::ALCANCE] = n.Alcance;
    l[ColToken::PV] = n.PV;
    l[ColToken::GRID] = n.GRD;
    l[ColToken::TERRA] = n.TER;
    l[ColToken::ESCALA] = n.ESC;
    l[ColToken::VOO] = n.VOO;
    l[ColToken::VISIVEL] = n.Ver;
    l[ColToken::ANGULO] = n.ROT;
    l[ColToken::CONTROLE] = n.CNT;
    l[ColToken::URL] = n.URL;
    // A rewrite keeps the slot's server id and stored copy, so the next save still updates the
    // same server row. An index outside the array appends instead.
    if (T >= 0 && T < Tamanho()) {
        m_linhas[T] = l;
        return T;
    }
    m_linhas.append(l);
    m_ids.append(0);
    m_salvas.append(QStringList(ColToken::Total));
    return Tamanho() - 1;
}

bool TTokensVTT::SetCampo(int T, int coluna, const QString &valor)
{
    if (T < 0 || T >= Tamanho() || coluna < 0 || coluna >= ColToken::Total)
        return false;
    // The stored copy is left alone, so the change still shows as a difference when a player
    // saves.
    m_linhas[T][coluna] = valor;
    return true;
}

int TTokensVTT::GetToken(const QString &tpini, const QString &grd) const
{
    // A GRID match wins over a TPINI one: the board's messages carry both keys and the
    // grid key names the token exactly.
    if (!grd.isEmpty())
        for (int t = Tamanho() - 1; t >= 0; --t)
            if (m_linhas[t][ColToken::GRID] == grd)
                return t;
    if (!tpini.isEmpty())
        for (int t = Tamanho() - 1; t >= 0; --t)
            if (m_linhas[t][ColToken::TPINI] == tpini)
                return t;
    return -1;
}

bool TTokensVTT::GravaToken(int T)
{
    if (T < 0 || T >= Tamanho() || TokenLinha::EhLapide(m_linhas[T]))
        return false;
    if (!Sessao().vMestre) {
        // The row rule lets a player change these three columns of a token he controls;
        // his other changes stay on his board.
        const QList<int> colunas = TokenLinha::ColunasJogador(m_salvas[T], m_linhas[T]);
        // Id 0 means the row was never stored, and a player cannot insert one. This is tested
        // before the changed columns, so such a token fails even with nothing changed.
        if (m_ids[T] <= 0)
            return false;
        // Nothing to send counts as success, without a call to the server.
        if (colunas.isEmpty())
            return true;
        static const QStringList nomes = Campos().split(QLatin1Char(','));
        QStringList campos, valores;
        for (const int c : colunas) {
            campos << nomes.value(c);
            valores << TokenLinha::ValorGravacao(c, m_linhas[T][c]);
        }
        if (m_gravar(m_ids[T], campos.join(QLatin1Char(',')), valores) <= 0)
            return false;
        // Only the columns sent are marked as stored; the player's other edits still differ from
        // the server's row.
        for (const int c : colunas)
            m_salvas[T][c] = m_linhas[T][c];
        return true;
    }
    // The campaign id comes first because ID_CMP heads the column list below.
    QStringList valores{Sessao().vID_CMP};
    valores += TokenLinha::ValoresGravacao(m_linhas[T]);
    const qint64 id = m_gravar(m_ids[T], QStringLiteral("ID_CMP,") + Campos(), valores);
    // A refusal leaves the id and stored copy untouched, so a later try inserts or updates just as
    // this one would have.
    if (id <= 0)
        return false;
    m_ids[T] = id;
    m_salvas[T] = m_linhas[T];
    return true;
}

void TTokensVTT::Carrega(int T, qint64 id, const QStringList &linha)
{
    if (T < 0)
        return;
    // Resizing also cuts: loading slot 2 of a five-slot array leaves three. Slots therefore have
    // to be loaded in ascending order.
    m_linhas.resize(T + 1, QStringList(ColToken::Total));
    m_ids.resize(T + 1, 0);
    m_salvas.resize(T + 1, QStringList(ColToken::Total));
    Substitui(T, id, linha);
}

void TTokensVTT::Substitui(int T, qint64 id, const QStringList &linha)
{
    if (T < 0 || T >= Tamanho())
        return;
    m_ids[T] = id;
    if (TokenLinha::EhLapide(linha)) {
        // Only the name and key change; the slot's other fields stay as they were.
        m_linhas[T][ColToken::NOME] = TokenLinha::Lapide;
        m_linhas[T][ColToken::TPINI] = linha.value(ColToken::TPINI);
    } else {
        // The row is cut or padded to exactly Total fields, since other methods index its columns
        // directly.
        QStringList l = linha.mid(0, ColToken::Total);
        while (l.size() < ColToken::Total)
            l << QString();
        m_linhas[T] = l;
    }
    m_salvas[T] = m_linhas[T];
}

// Changes memory only, and the slot stays in place so later tokens keep their indexes. GravaToken
// refuses the slot from then on.
void TTokensVTT::Lapide(int T, const QString &chave)
{
    if (T < 0 || T >= Tamanho())
        return;
    m_linhas[T][ColToken::NOME] = TokenLinha::Lapide;
    m_linhas[T][ColToken::TPINI] = chave;
    m_salvas[T] = m_linhas[T];
}

void TTokensVTT::RemoveUltimo()
{
    if (m_linhas.isEmpty())
        return;
    // Dropping the last slot leaves the index of every other token unchanged.
    m_linhas.removeLast();
    m_ids.removeLast();
    m_salvas.removeLast();
}
