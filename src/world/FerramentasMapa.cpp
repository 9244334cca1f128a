/*
 * Decides who may add or edit a city on the world map, formats the coordinates picked there, and
 * builds a city's HTML card and its current-place record. Cartao writes through Uteis::BuildPage,
 * which is handed no page object: the order of the calls is the order of the card, and no other
 * page may be started between its opening call and FecharPagina. Registro reads the same kind of
 * config document as the card and turns its texts into list positions.
 */
#include "FerramentasMapa.h"

#include "DocumentoCidade.h"
#include "EstadoLocais.h"
#include "Listas.h"
#include "Pagina.h"

#include <QRegularExpression>

#include <cmath>

namespace FerramentasMapa {

namespace {
QString F(const char *t) { return QString::fromUtf8(t); }
}

// The first check that fails gives the message, so somebody who fails several sees only the
// earliest one. An empty string means that none failed.
QString Recusa(TOperacao op, const TDireitos &d)
{
    const bool add = op == TOperacao::Adicionar;
    if (!add && d.idCidade < 1)
        return F("Selecione uma cidade para Editar!");
    // Adding is judged by the world's creator, editing by the city's. A blank creator never counts
    // as the user's own, so a blank user name cannot match it.
    const QString dono = (add ? d.donoMundo : d.donoCidade).trimmed();
    const bool proprio = !dono.isEmpty() && dono == d.usuario.trimmed();
    // Sharing below 2 admits the creator alone, 2 also admits access above 3, and higher values
    // admit everybody as far as sharing goes. With comum 2, another user with access 3 is refused,
    // while one with 4 goes on to the master check.
    if (d.comum < 2 && !proprio)
        return add ? F("Lamento\rO Mapa Não foi compartilhado por seu criador!")
                   : F("Lamento\rA Cidade Não foi compartilhado por seu criador!");
    if (d.comum == 2 && !proprio && d.acesso <= 3)
        return add ? F("Lamento\rO Mapa foi compartilhado apenas para Administradores!")
                   : F("Lamento\rA Cidade foi compartilhado apenas para Administradores!");
    if (!d.mestre)
        return F(Locais::kReservado);
    if (!Uteis::ListContains(QStringLiteral("FrmLocais"), d.chamador, true, true, true))
        return F("Lamento\rPara Adicionar cidades acesse pela guia de Mundos ou cidades!");
    return {};
}

bool ComFerramentas(bool mestre, const QString &chamador)
{
    return mestre && Uteis::ListContains(QStringLiteral("FrmLocais"), chamador, true, true, true);
}

QString Coordenada(double valor)
{
    // 12.3 passes through "12.30" and "12.3" to "12,3". 100 gives "100.00" and ends as "100": the
    // fixed decimals guarantee a point, and the loop that drops zeros stops there.
    QString s = QString::number(std::round(valor * 100.0) / 100.0, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A small negative such as -0.004 rounds to negative zero, which would otherwise be shown with
    // its sign.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString CoordenadaServidor(double valor)
{
    QString s = QString::number(std::round(valor * 100.0) / 100.0, 'f', 2);
    return s == QLatin1String("-0.00") ? QStringLiteral("0.00") : s;
}

bool Arrastado(QPointF inicio, QPointF agora)
{
    // The comparison is strict and each axis stands alone: a move of 2 by 2 pixels is still a
    // press, 3 by 0 is a drag.
    return std::abs(agora.x() - inicio.x()) > 2 || std::abs(agora.y() - inicio.y()) > 2;
}

namespace {

bool temDigito(const QString &t)
{
    static const QRegularExpression d(QStringLiteral("[0-9]"));
    return t.contains(d);
}

// Holds the document by reference, so it must not outlive the card data it was made from.
struct TMontagem {
    const IniDocument &doc;
    QString geral(const char *chave) const { return doc.value(QStringLiteral("Geral"), F(chave)); }
    QString de(const char *secao, const QString &chave) const { return doc.value(F(secao), chave); }
    // A line shown only when its value is not blank.
    void linha(const char *campo, const QString &valor) const
    {
        if (!valor.trimmed().isEmpty())
            Uteis::BuildPage(QStringLiteral("CampoValor"), F(campo), valor);
    }
    void linhaNumero(const char *campo, const QString &valor) const
    {
        // Text without a digit is left out here, though linha would show it.
        if (temDigito(valor))
            Uteis::BuildPage(QStringLiteral("CampoValor"), F(campo), valor);
    }
    // The entries 0 .. QTDE - 1 of a list section.
    QStringList lista(const char *secao) const
    {
        bool ok = false;
        // A QTDE that is not a whole number gives an empty list, and the cap of 1000 keeps a huge
        // count from flooding the card.
        const int n = de(secao, QStringLiteral("QTDE")).trimmed().toInt(&ok);
        QStringList l;
        for (int i = 0; ok && i < qMin(n, 1000); ++i)
            l << de(secao, QString::number(i));
        return l;
    }
};

void salto() { Uteis::BuildPage(QStringLiteral("SaltodeLinha")); }

QList<QUrl> imagemPermitida(const QString &imagem)
{
    // Only an absolute http or https address with a host is returned; a relative path or another
    // scheme gives an empty list.
    const QUrl u(imagem.trimmed(), QUrl::StrictMode);
    if (u.isValid() && (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https")) &&
        !u.host().isEmpty())
        return {u};
    return {};
}

}

TCartao Cartao(const TCidadeCartao &c, bool completo)
{
    const TMontagem m{c.config};
    TCartao r;
    Uteis::BuildPage(QStringLiteral("Iniciar"), QStringLiteral("NotScroll"));
    const QString imagem = m.geral("Imagem").trimmed(), link = m.geral("Link").trimmed();
    if (!imagem.isEmpty()) {
        // The page gets the picture's text even when imagemPermitida turns it down; r.imagens then
        // stays empty.
        Uteis::BuildPage(QStringLiteral("ImgLink"), imagem, link);
        r.imagens = imagemPermitida(imagem);
    }
    Uteis::BuildPage(QStringLiteral("Titulo"), m.geral("Tipo") + QStringLiteral(": ") + m.geral("Nome"));
    salto();
    m.linha("Título:", m.geral("Titulo"));
    m.linha("Hemisfério:", m.geral("Hemisfério"));
    m.linha("Zona Climática:", m.geral("Zona"));
    m.linha("Localizada em:", m.geral("Continente"));
    m.linha("Relevo ou Ambiente:", m.geral("Ambiente"));
    m.linhaNumero("Altitude:", m.geral("Altitude"));
    m.linha("Vegetação Predominante ou no Entorno:", m.geral("Vegetação"));
    if (completo) {
        salto();
        Uteis::BuildPage(QStringLiteral("CampoValor"), F("População:"));
        m.linhaNumero("Habitantes:", m.geral("População"));
        // "race|percentage": the percentage is the field, the race its value.
        for (const QString &e : m.lista("Raças")) {
            // "Humano|60%" shows 60% as the field and Humano as the value. Without a bar the whole
            // entry is the value and the field stays empty.
            const qsizetype p = e.indexOf(QLatin1Char('|'));
            Uteis::BuildPage(QStringLiteral("CampoValor"), p < 0 ? QString() : e.mid(p + 1), p < 0 ? e : e.left(p));
        }
        salto();
        m.linha("Base da Economia:", m.geral("Economia"));
        m.linhaNumero("Riqueza total da Cidade:", m.geral("Dinheiro"));
        salto();
        m.linha("Idioma Falado nas Ruas:", m.de("Raças", QStringLiteral("Idioma")));
        m.linha("Idioma nas Placas e documentos:", m.de("Raças", QStringLiteral("Placas")));
        salto();
        m.linha("Poder Central (Oficial):", m.geral("Poder"));
        m.linha("Poder Não Oficial:", m.geral("Oculto"));
        m.linha("Tendência do Poder:", m.geral("Tendência"));
        const QStringList templos = m.lista("Templos");
        if (!templos.isEmpty()) {
            salto();
            Uteis::BuildPage(QStringLiteral("CampoValor"), F("Templos da Cidade:"));
            for (const QString &t : templos)
                Uteis::BuildPage(QStringLiteral("CampoValor"), QString(), F("Templo à ") + t);
        }
        const QStringList orgs = m.lista("Organizações");
        if (!orgs.isEmpty()) {
            salto();
            Uteis::BuildPage(QStringLiteral("CampoValor"), F("Organizações e Guildas na Cidade:"));
            for (const QString &o : orgs)
                Uteis::BuildPage(QStringLiteral("CampoValor"), QString(), o);
        }
        salto();
        // This heading appears even for a city without shops, unlike those of temples,
        // organizations and personas.
        Uteis::BuildPage(QStringLiteral("CampoValor"), F("Comércios na Cidade:"));
        for (const auto &[nome, resumo] : c.comercios)
            Uteis::BuildPage(QStringLiteral("CampoValor"), nome + QLatin1Char(':'), resumo);
        const QStringList pdm = m.lista("PDM");
        if (!pdm.isEmpty()) {
            salto();
            Uteis::BuildPage(QStringLiteral("CampoValor"), F("Personas no Poder ou em Destaque:"));
            // "role|race|name|sex" shows as role: name(race[sex]).
            for (const QString &e : pdm) {
                // value() yields an empty text for a missing part, so a short entry still prints.
                // "Rei|Humano|Ana|F" gives "Rei:" and "Ana(Humano[F])".
                const QStringList p = e.split(QLatin1Char('|'));
                Uteis::BuildPage(QStringLiteral("CampoValor"), p.value(0) + QLatin1Char(':'),
                                 p.value(2) + QLatin1Char('(') + p.value(1) + QLatin1Char('[') + p.value(3) +
                                     QStringLiteral("])"));
            }
        }
        const auto [historia, legais] = Cidade::LeDescricao(c.descricao);
        // LeDescricao hands back the history first, but the card shows the legal matters before
        // it; a blank text loses its heading too.
        for (const auto &[titulo, texto] : {qMakePair(F("Questões Legais:"), legais), qMakePair(F("História:"), historia)}) {
            if (texto.trimmed().isEmpty())
                continue;
            salto();
            Uteis::BuildPage(QStringLiteral("CampoValor"), titulo);
            Uteis::BuildPage(QStringLiteral("Descricao"), texto);
        }
    }
    r.html = Uteis::FecharPagina();
    return r;
}

namespace {
// Compared without the blanks around them: the polar zone's list item ends in one that a
// stored document may have lost.
int posicao(const QStringList &lista, const QString &texto)
{
    // A blank text never matches, so a missing value gives -1 even if the list held a blank item.
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).trimmed() == texto.trimmed() && !texto.trimmed().isEmpty())
            return i;
    return -1;
}
}

CidadeAtual::TRegistroCidade Registro(const IniDocument &config)
{
    auto g = [&](const char *k) { return config.value(QStringLiteral("Geral"), F(k)); };
    CidadeAtual::TRegistroCidade r;
    r.cit = g("Nome");
    r.alt = g("Altitude");
    // Positions follow the order of the CidadeAtual lists, so reordering one of them changes what
    // a record means.
    r.zon = posicao(CidadeAtual::Zonas(), g("Zona"));
    r.hem = posicao(CidadeAtual::Hemisferios(), g("Hemisfério"));
    r.amb = posicao(CidadeAtual::Ambientes(), g("Ambiente"));
    r.veg = posicao(CidadeAtual::Vegetacoes(), g("Vegetação"));
    return r;
}

bool PerguntaViagem(const QString &idCidade)
{
    return !Locais::Viajando(idCidade);
}

}
