#include "MarcasListas.h"

#include <algorithm>

namespace Magias {

void MarcaConhecida(QList<qint64> &conhecidas, qint64 id, bool marcada)
{
    if (marcada)
        InsereId(conhecidas, id);
    else
        RemoveId(conhecidas, id);
}

void MarcaFavorita(QList<TFavorita> &favoritas, const TLinhaMarcada &r, bool marcada)
{
    if (r.id < 1)
        return;
    const TFavorita f{r.id, r.classe, r.nivel};
    if (!marcada) {
        favoritas.removeAll(f);
        return;
    }
    if (favoritas.contains(f))
        return;
    const QString t = TextoEntrada(f);
    const auto p = std::find_if(favoritas.begin(), favoritas.end(),
                                [&t](const TFavorita &e) { return TextoEntrada(e) > t; });
    favoritas.insert(p, f);
}

void MarcaPreparada(QList<TPreparada> &preparadas, const TLinhaMarcada &r, const QString &quantidade)
{
    if (r.id < 1)
        return;
    QString digitos;
    for (QChar c : quantidade)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    const auto existente = std::find_if(preparadas.begin(), preparadas.end(),
                                        [&r](const TPreparada &e) { return e.id == r.id; });
    if (existente == preparadas.end()) {
        if (digitos.isEmpty())
            return;
        const TPreparada nova{r.id, digitos.toInt(), r.classe, r.nivel};
        const QString t = TextoEntrada(nova);
        const auto p = std::find_if(preparadas.begin(), preparadas.end(),
                                    [&t](const TPreparada &e) { return TextoEntrada(e) > t; });
        preparadas.insert(p, nova);
        return;
    }
    // Every copy of the entry found is replaced or goes; the spell's other entries stay.
    const TPreparada antiga = *existente;
    if (digitos.isEmpty()) {
        preparadas.removeAll(antiga);
        return;
    }
    const TPreparada nova{r.id, digitos.toInt(), r.classe, r.nivel};
    for (TPreparada &e : preparadas)
        if (e == antiga)
            e = nova;
}

TMudancaGrimorio MarcaGrimorio(TListasMagia &l, qint64 id, bool marcada)
{
    TMudancaGrimorio m;
    if (marcada) {
        m.pergunta = id > 0 && !l.adicionais.contains(id);
        InsereId(l.adicionais, id);
        m.colunaConhecida = QStringLiteral("X");
        m.legenda = QStringLiteral("Adicionada ao Grimório");
    } else {
        RemoveId(l.adicionais, id);
        m.colunaConhecida = l.conhecidas.contains(id) ? QStringLiteral("X") : QString();
        m.legenda = QStringLiteral("Adicionar ao Grimório");
    }
    return m;
}

int DigitosCirculo(const QString &texto, int semDigitos)
{
    QString digitos;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos.isEmpty() ? semDigitos : digitos.left(4).toInt();
}

QString TextoPerguntaGrimorio(const QString &nome, int circulo)
{
    return QStringLiteral("Por regra, adicionar uma magia ao Grimório custa 100 PO por página: uma por Nível da Magia, "
                          "e uma para as de Nível 0.\r"
                          "Deseja adicionar o custo de ") +
           QString::number(PaginasGrimorio(circulo) * 100) + QStringLiteral(" PO pela magia ") + nome + u'?';
}

QString TagGrimorio(const TPedidoGrimorio &p)
{
    return QStringLiteral("%1|%2|%3|").arg(p.personagem).arg(p.campanha).arg(p.magia) + p.nome;
}

std::optional<TPedidoGrimorio> LeTagGrimorio(const QString &tagString, int tag)
{
    TPedidoGrimorio p;
    qint64 *campos[] = {&p.personagem, &p.campanha, &p.magia};
    qsizetype ini = 0;
    for (qint64 *c : campos) {
        const qsizetype fim = tagString.indexOf(u'|', ini);
        if (fim < 0)
            return std::nullopt;
        bool ok = false;
        *c = tagString.mid(ini, fim - ini).toLongLong(&ok);
        if (!ok || *c < 0)
            return std::nullopt;
        ini = fim + 1;
    }
    if (p.personagem < 1 || p.magia < 1)
        return std::nullopt;
    p.nome = tagString.mid(ini);
    p.circulo = tag;
    return p;
}

QString CondicaoNota(const TNotaMagia &n)
{
    return QStringLiteral("ID_PER = %1 and ID_MAG = %2").arg(n.personagem).arg(n.magia);
}

bool GravaNota(const TNotaMagia &n, const std::function<QString(const QString &condicao)> &leId,
               const std::function<int(const QString &id, const QString &campos, const QStringList &valores)> &grava)
{
    if (n.magia < 1 || !leId || !grava)
        return false;
    const QString campos = QStringLiteral("ID_MAG,ID_PER,ID_USU,ID_CMP,MAGIA,NOTA");
    const QStringList valores = {QString::number(n.magia), QString::number(n.personagem), QString::number(n.usuario),
                                 QString::number(n.campanha), n.nome, n.nota};
    const auto id = [&] {
        const QString t = leId(CondicaoNota(n)).trimmed();
        return t.isEmpty() ? QStringLiteral("0") : t;
    };
    try {
        const QString atual = id();
        try {
            return grava(atual, campos, valores) > 0;
        } catch (const std::exception &) {
            const QString outra = atual == QLatin1String("0") ? id() : QStringLiteral("0");
            if (outra == QLatin1String("0"))
                throw;
            return grava(outra, campos, valores) > 0;
        }
    } catch (const std::exception &) {
        return false;
    }
}

}
