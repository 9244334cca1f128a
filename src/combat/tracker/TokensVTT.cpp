#include "TokensVTT.h"

#include "Consulta.h"
#include "Sessao.h"

TTokensVTT::TTokensVTT(Gravador gravar) : m_gravar(std::move(gravar))
{
    if (!m_gravar)
        m_gravar = [](qint64 id, const QString &campos, const QStringList &valores) -> qint64 {
            return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("tokens"), QString::number(id), campos,
                                     valores);
        };
}

QString TTokensVTT::Campos()
{
    return QStringLiteral("NOME,ABREVIADO,ALI,TPINI,ID_PER,ID_MON,ID_MOD,ESPACO,ALCANCE,PV,GRID,PX,PY,TERRA,ESCALA,"
                          "VOO,DESLOCA,STATUS,ARMA,VISIVEL,ANGULO,CONTROLE,URL,UNIR,PROPORCAO");
}

void TTokensVTT::Limpa()
{
    m_linhas.clear();
    m_ids.clear();
}

int TTokensVTT::CriaToken(const TNovoToken &n, int T)
{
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
    if (T >= 0 && T < Tamanho()) {
        m_linhas[T] = l;
        return T;
    }
    m_linhas.append(l);
    m_ids.append(0);
    return Tamanho() - 1;
}

bool TTokensVTT::SetCampo(int T, int coluna, const QString &valor)
{
    if (T < 0 || T >= Tamanho() || coluna < 0 || coluna >= ColToken::Total)
        return false;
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
    if (T < 0 || T >= Tamanho())
        return false;
    QStringList valores{Sessao().vID_CMP};
    valores += m_linhas[T];
    const qint64 id = m_gravar(m_ids[T], QStringLiteral("ID_CMP,") + Campos(), valores);
    if (id <= 0)
        return false;
    m_ids[T] = id;
    return true;
}
