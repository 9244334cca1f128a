/*
 * Converts board texts between stored rows, table entries and the panel's edit state. TEdicao
 * changes the board state it refers to: Arma or Pressiona opens an edit, Salvo or Apagado updates
 * the table and closes it through Reinicia, and Sai only reports what the box should do. Table
 * entry n belongs to text n, so positions must not shift while a scene is open; Reconstroi is
 * where numbers are closed up.
 */
#include "TextosQuadro.h"

#include "Campos.h"

#include <cmath>

namespace Textos {

QStringList TamanhosFonte()
{
    QStringList l;
    for (int s = 20; s <= 80; s += 10)
        l << QString::number(s);
    return l;
}

int TamanhoFonte(const QString &tamanho)
{
    const int v = Cena::Inteiro(tamanho, 20);
    return v > 0 ? v : 20;
}

QString Linha(double x, double y, int tamanho, const QColor &cor, const QString &rotacao, const QString &texto)
{
    Cena::Texto t;
    t.x = x;
    t.y = y;
    t.tamanho = tamanho;
    t.r = cor.red();
    t.g = cor.green();
    t.b = cor.blue();
    t.a = cor.alpha();
    t.rotacao = Cena::Decimal(rotacao, 0);
    t.texto = texto;
    return Cena::EscreveTexto(t);
}

// QColor turns invalid when a channel is out of range, so a stored 300 is drawn as 255 and a
// negative value as 0.
QColor Cor(const Cena::Texto &t)
{
    const auto canal = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(canal(t.r), canal(t.g), canal(t.b), canal(t.a));
}

// A scene made at 50 and shown at 75 gives 1.5. Equal sizes within the tolerance give exactly 1.0,
// and the test for 0 comes first to avoid the division.
double Escala(int grade, double vGrade)
{
    return grade != 0 && std::abs(grade - vGrade) > 1e-9 ? vGrade / grade : 1.0;
}

QString TEdicao::Arma(bool zoom100)
{
    // A new text still armed or placed; one whose numbers another tool reset is gone.
    if (m_tipo == TTipoEdicao::Nova && (m_q.vTexto == 0 || m_q.vTextoSel > 0))
        return AvisoAnterior;
    if (!zoom100)
        return AvisoEditar;
    m_q.vTexto = 0;
    m_q.vTextoSel = 0;
    m_tipo = TTipoEdicao::Nova;
    return {};
}

bool TEdicao::Pressiona(int n, bool zoom100)
{
    if (!zoom100 || n <= 0)
        return false;
    m_tipo = TTipoEdicao::Existente;
    m_q.vTexto = n;
    m_q.vTextoSel = n;
    return true;
}

bool TEdicao::Salvo(int n, float x, float y, float tamanho)
{
    bool cresce = false;
    // Saving text 3 in a table of three entries (0 to 2) makes it four long; saving it again only
    // overwrites the entry.
    if (n >= m_q.vTextos.size()) {
        m_q.vTextos.resize(n + 1);
        cresce = true;
    }
    m_q.vTextos[n] = {float(n), x, y, tamanho};
    Reinicia();
    return cresce;
}

bool TEdicao::Apagado(int n)
{
    const bool salvo = n >= 0 && n < m_q.vTextos.size();
    // Only the number is zeroed. Removing the entry would shift the later texts away from their
    // numbers.
    if (salvo)
        m_q.vTextos[n][0] = 0;
    Reinicia();
    return salvo;
}

TEdicao::TSaida TEdicao::Sai(int n) const
{
    TSaida s;
    if (m_tipo == TTipoEdicao::Nova)
        s.destroi = true;
    else if (m_tipo == TTipoEdicao::Existente && n >= 0 && n < m_q.vTextos.size()) {
        // An n beyond the table sets neither flag, as there is no saved place to return to.
        s.restaura = true;
        s.entrada = m_q.vTextos.at(n);
    }
    return s;
}

void TEdicao::Reinicia()
{
    m_q.vTexto = -1;
    m_q.vTextoSel = -1;
    m_tipo = TTipoEdicao::Nenhuma;
}

int Quantidade(const QString &qtd)
{
    const int v = Cena::Inteiro(qtd, 0);
    return v > 0 ? v : 0;
}

// With qtd 4 and key 2 empty, keys 1, 3 and 4 become numbers 1, 2 and 3, the table has four
// entries with entry 0 unused, and secao holds QTD 3 plus three rows. If every key is empty,
// arruma is set while table and secao stay empty.
TReconstrucao Reconstroi(int qtd, const std::function<QString(int)> &linha)
{
    TReconstrucao r;
    r.qtd = std::max(0, qtd);
    for (int j = 1; j <= r.qtd; ++j) {
        const QString l = linha(j);
        if (l.isEmpty())
            continue;
        TTextoLido t;
        t.chave = j;
        t.numero = int(r.textos.size()) + 1;
        t.linha = l;
        t.texto = Cena::LeTexto(l);
        r.textos << t;
    }
    const int i = int(r.textos.size());
    if (i > 0) {
        r.tabela.resize(i + 1);
        for (const TTextoLido &t : r.textos)
            r.tabela[t.numero] = {float(t.numero), float(t.texto.x), float(t.texto.y), float(t.texto.tamanho)};
    }
    r.arruma = i < r.qtd;
    if (r.arruma && i > 0) {
        r.secao.append({QStringLiteral("QTD"), QString::number(i)});
        for (const TTextoLido &t : r.textos)
            r.secao.append({QString::number(t.numero), t.linha});
    }
    return r;
}

}
