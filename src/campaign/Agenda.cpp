/*
 * Holds the rules of a weekly calendar as free functions whose only state is a few fixed lists
 * built on first use. Half hours are positions in Horarios and weekdays count from 0 for Sunday.
 * Confere checks the positions of an appointment, Mostra decides whether it belongs to a week,
 * Caixa turns it into a rectangle and Afasta narrows the rectangles that overlap. The rest words
 * session names, questions and polls, and reads a stored answer back.
 */
#include "Agenda.h"

#include "Texto.h"

#include <algorithm>

namespace Agenda {

const QStringList &Horarios()
{
    static const QStringList l = [] {
        QStringList r;
        // Position 17 gives hour 17 / 2 = 8 and an odd remainder, so "08:30". The zero padding
        // matters because IndiceHorario compares whole texts and would not find "8:30".
        for (int i = 0; i < 48; ++i)
            r << QStringLiteral("%1:%2").arg(i / 2, 2, 10, QLatin1Char('0')).arg(i % 2 ? 30 : 0, 2, 10, QLatin1Char('0'));
        // Position 48 lets an appointment run to the end of the day, since an end must lie above
        // its start.
        r << QStringLiteral("23:59");
        return r;
    }();
    return l;
}

std::optional<int> IndiceHorario(const QString &texto)
{
    const qsizetype i = Horarios().indexOf(texto.trimmed());
    return i < 0 ? std::nullopt : std::optional<int>(int(i));
}

const QStringList &DiasCurtos()
{
    static const QStringList l = {QStringLiteral("Dom"), QStringLiteral("Seg"), QStringLiteral("Ter"),
                                  QStringLiteral("Qua"), QStringLiteral("Qui"), QStringLiteral("Sex"),
                                  QStringLiteral("Sab")};
    return l;
}

const QStringList &DiasSemana()
{
    static const QStringList l = {QStringLiteral("Domingo"), QString::fromUtf8("Segunda"), QString::fromUtf8("Terça"),
                                  QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                                  QString::fromUtf8("Sábado")};
    return l;
}

int DiaDaSemana(const QDate &d)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder changes only Sunday, to 0. An invalid date
    // has day 0 and also answers 0.
    return d.dayOfWeek() % 7;
}

QDate Domingo(const QDate &d)
{
    return d.addDays(-DiaDaSemana(d));
}

int DiaDaCelula(int numero)
{
    if (numero < 1)
        return 0;
    // Cell 24 gives 23 / 24 = 0 and cell 25 gives 1; numbers above 168 stay on Saturday.
    return std::min(6, (numero - 1) / 24);
}

QRect Caixa(int dia, int ini, int fim, int largura, int altura)
{
    const QString textoFim = Horarios().value(fim);
    const int folga = textoFim.contains(QLatin1String(":30")) ? 2 : 5;
    // With dia 2, ini 16, fim 19, largura 100 and altura 13 the end is "09:30", so the box sits at
    // x 200, y 13 * 20 = 260, and is 3 * 13 - 2 = 37 high.
    return QRect(dia * largura, altura * (ini + 4), largura, (fim - ini) * altura - folga);
}

QList<QRect> Afasta(const QList<QRect> &caixas, int largura)
{
    // Starting from a copy keeps the input order and the boxes that need no change; the width
    // check guards the divisions below.
    QList<QRect> r = caixas;
    if (largura <= 0)
        return r;
    const auto coluna = [&](qsizetype i) { return caixas[i].left() / largura; };
    QList<qsizetype> ordem;
    for (qsizetype i = 0; i < caixas.size(); ++i)
        ordem << i;
    // One pass finds the groups, which needs each column's boxes together and ordered by top. On
    // equal tops the taller comes first, and equal boxes keep their input order.
    std::stable_sort(ordem.begin(), ordem.end(), [&](qsizetype a, qsizetype b) {
        if (coluna(a) != coluna(b))
            return coluna(a) < coluna(b);
        if (caixas[a].top() != caixas[b].top())
            return caixas[a].top() < caixas[b].top();
        return caixas[a].height() > caixas[b].height();
    });
    // Boxes of one column whose hours chain into each other form a group; each goes into
    // the first lane free at its start, and the group's lanes share the column.
    qsizetype i = 0;
    while (i < ordem.size()) {
        const int col = coluna(ordem[i]);
        QList<int> fimFaixa;
        QList<QPair<qsizetype, int>> grupo;
        int fimGrupo = caixas[ordem[i]].top();
        qsizetype j = i;
        for (; j < ordem.size() && coluna(ordem[j]) == col; ++j) {
            const QRect &c = caixas[ordem[j]];
            // The first box is exempt because fimGrupo starts at its own top; without j > i the
            // group would stay empty and the outer loop would never advance.
            if (j > i && c.top() >= fimGrupo)
                break;
            const int fim = c.top() + std::max(c.height(), 1);
            qsizetype faixa = 0;
            // Spans 0-50, 30-80 and 60-90 get lanes 0, 1 and 0: the third box overlaps the second,
            // but lane 0 is free again from 50.
            while (faixa < fimFaixa.size() && fimFaixa[faixa] > c.top())
                ++faixa;
            if (faixa == fimFaixa.size())
                fimFaixa << fim;
            else
                fimFaixa[faixa] = fim;
            grupo << qMakePair(ordem[j], int(faixa));
            fimGrupo = std::max(fimGrupo, fim);
        }
        const int faixas = int(fimFaixa.size());
        if (faixas > 1) {
            const int w = largura / faixas;
            for (const auto &[k, faixa] : grupo) {
                const int esq = col * largura + faixa * w;
                // With largura 100 and three lanes w is 33: the first two boxes are 32 wide,
                // leaving a pixel between them, and the last takes the remaining 34.
                const int larg = faixa == faixas - 1 ? largura - faixa * w : w - 1;
                r[k] = QRect(esq, caixas[k].top(), std::max(larg, 1), caixas[k].height());
            }
        }
        i = j;
    }
    return r;
}

Repete RepeteDe(const QString &rep)
{
    // Any text other than "1" and "2", empty included, counts as a one-day appointment.
    const QString r = rep.trimmed();
    if (r == QLatin1String("2"))
        return Repete::Alternado;
    if (r == QLatin1String("1"))
        return Repete::Semanal;
    return Repete::Unico;
}

TStatusSemana StatusPadrao()
{
    TStatusSemana s;
    s.fill(StatusNormal);
    return s;
}

bool NaSemana(const QDate &dia, const QDate &domingo)
{
    return dia.isValid() && domingo.isValid() && dia >= domingo && dia <= domingo.addDays(6);
}

bool Mostra(Repete rep, int sem, const QDate &guardado, const QDate &domingo, const TStatusSemana &status)
{
    // Checked before the switch because sem indexes the seven statuses; a bad weekday hides a row
    // of any repetition.
    if (sem < 0 || sem > 6)
        return false;
    switch (rep) {
    case Repete::Semanal:
        return status[std::size_t(sem)] >= StatusNormal;
    // A gap of 14 days is even and shows, one of 7 is odd and does not. This relies on guardado
    // falling on weekday sem.
    case Repete::Alternado:
        // Two dates on the same weekday an odd number of days apart are an odd number of weeks apart.
        return guardado.isValid() && domingo.addDays(sem).daysTo(guardado) % 2 == 0;
    case Repete::Unico:
        break;
    }
    return NaSemana(guardado, domingo);
}

const QList<TTipo> &Tipos()
{
    // TipoEscala and TipoSessao pick rows 4 and 6 by position, so a row inserted before them would
    // change what they answer.
    static const QList<TTipo> l = {
        {QString::fromUtf8("Adiável"), 0xFFFFA500U, 0.2},
        {QString::fromUtf8("Conciliável"), 0xFF0000FFU, 0.2},
        {QString::fromUtf8("Inadiável"), 0xFFFF0000U, 0.4},
        {QStringLiteral("Translado"), 0xFFFFFF00U, 0.1},
        {QStringLiteral("Escala de Trabalho"), 0xFF008000U, 0.1},
        {QString::fromUtf8("Horário de Preferência"), std::nullopt, 1.0},
        {QString::fromUtf8("Horário da Sessão"), 0xFF008000U, 0.3},
    };
    return l;
}

std::optional<int> IndiceTipo(const QString &nome)
{
    // Appointments stored before the spelling was mended keep their kind.
    const QString lido = nome == QString::fromUtf8("Consiliável") ? QString::fromUtf8("Conciliável") : nome;
    for (int i = 0; i < Tipos().size(); ++i)
        if (Tipos()[i].nome == lido)
            return i;
    return std::nullopt;
}

const QString &TipoSessao()
{
    return Tipos()[6].nome;
}

const QString &TipoEscala()
{
    return Tipos()[4].nome;
}

QString Confere(std::optional<int> sem, std::optional<int> ini, std::optional<int> fim, std::optional<int> tipo)
{
    if (!sem || *sem < 0 || *sem > 6)
        return QStringLiteral("Defina o Dia da Semana");
    if (!ini || *ini < 0 || *ini >= Horarios().size())
        return QStringLiteral("Defina a Hora Inicial");
    if (!fim || *fim < 0 || *fim >= Horarios().size())
        return QStringLiteral("Defina a Hora Final");
    // A start at 48 passes its range check but fails here, as no end lies beyond it; 46 to 48 is
    // accepted as 23:00 to 23:59.
    if (*ini >= *fim)
        return QString::fromUtf8("A Hora de término deve ser maior que a de início");
    if (!tipo || *tipo < 0 || *tipo >= Tipos().size())
        return QStringLiteral("Defina a Prioridade");
    return QString();
}

QString LimpaNome(const QString &nome)
{
    return Uteis::StripQuotesCommas(nome).left(40);
}

QString NomeSessao(const QString &campanha)
{
    // A campaign whose name already says "Campanha" is not called "Campanha Campanha ...".
    const QString nome = campanha.trimmed();
    if (nome.startsWith(QStringLiteral("Campanha "), Qt::CaseInsensitive))
        return LimpaNome(nome);
    // The prefix takes 9 of the 40 characters LimpaNome keeps, leaving 31 for the name.
    return LimpaNome(QStringLiteral("Campanha ") + nome);
}

QString PerguntaSessao(Repete rep, const QString &quem, const QDate &data, int sem, const QString &ini,
                       const QString &fim)
{
    static const char *const todos[] = {"todos os Domingos entre ", "todas as Segundas entre ",
                                        "todas as Terças entre ",   "todas as Quartas entre ",
                                        "todas as Quintas entre ",  "todas as Sextas entre ",
                                        "todos os Sábados entre "};
    static const char *const alternados[] = {" os Domingos intercalados ", " as Segundas intercaladas ",
                                             " as Terças intercaladas ",   " as Quartas intercaladas ",
                                             " as Quintas intercaladas ",  " as Sextas intercaladas ",
                                             " os Sábados intercalados "};
    // Keeps the index inside both seven-entry arrays: -1 reads as Sunday, 9 as Saturday.
    const int d = std::clamp(sem, 0, 6);
    const QString dataTexto = data.toString(QStringLiteral("dd/MM/yyyy"));
    const QString fimTexto = QLatin1Char('\r') + QString::fromUtf8("Confirme sua Presença");
    switch (rep) {
    case Repete::Semanal:
        return quem + QString::fromUtf8(" agendou a Sessão para ") + QString::fromUtf8(todos[d]) + ini
               + QStringLiteral(" e ") + fim + fimTexto;
    case Repete::Alternado:
        return quem + QString::fromUtf8(" agendou a Sessão para") + QString::fromUtf8(alternados[d])
               + QStringLiteral("começando no dia ") + dataTexto + QStringLiteral(" entre ") + ini
               + QStringLiteral(" e ") + fim + fimTexto;
    case Repete::Unico:
        break;
    }
    return quem + QString::fromUtf8(" agendou a Sessão para o dia ") + dataTexto + QStringLiteral(" entre ") + ini
           + QStringLiteral(" e ") + fim + fimTexto;
}

Enquete::TTexto EnqueteSessao(const QString &idUsu, const QString &pergunta)
{
    Enquete::TTexto t;
    t.idUsu = idUsu;
    t.rsp = QStringLiteral("Uma");
    t.prc = QStringLiteral("Nunca");
    t.val = QStringLiteral("Todos");
    t.eu = QStringLiteral("Sim");
    t.pergunta = pergunta;
    // StatusResposta accepts 0 to 3, one number for each of these four options, so the two must
    // change together.
    for (const char *o : {"Confirmo", "Jogarei de forma remota", "Não tenho certeza", "Nesta data, eu não posso"})
        t.opcoes << Enquete::TOpcao{QString::fromUtf8(o), {}};
    return t;
}

Enquete::TTexto EnqueteEscolha(const QString &idUsu, const QList<QPair<QString, QString>> &campanhas)
{
    Enquete::TTexto t;
    t.idUsu = idUsu;
    t.rsp = QStringLiteral("Uma");
    t.prc = QStringLiteral("Nunca");
    t.val = QStringLiteral("Hoje");
    t.eu = QStringLiteral("Sim");
    t.pergunta = QStringLiteral("Agendar para qual Campanha");
    for (const auto &[id, nome] : campanhas)
        t.opcoes << Enquete::TOpcao{nome, {{QStringLiteral("ID"), id}}};
    return t;
}

QList<qint64> MembrosDoGrupo(const QList<qint64> &jogadores, qint64 eu, qint64 mestre)
{
    QList<qint64> r;
    for (qint64 j : jogadores)
        if (j > 0 && j != eu && !r.contains(j))
            r << j;
    // A master who also plays keeps the place among the players. Players 5, 7, 5, 0 with eu 7 and
    // mestre 9 give 5, 9.
    if (mestre > 0 && mestre != eu && !r.contains(mestre))
        r << mestre;
    return r;
}

std::optional<int> StatusResposta(const QString &valor)
{
    const QString v = valor.trimmed();
    // The size test comes first so that at(0) exists. Text " 2 " gives 2, while "", "4" and "02"
    // give none.
    if (v.size() != 1 || v.at(0) < QLatin1Char('0') || v.at(0) > QLatin1Char('3'))
        return std::nullopt;
    return v.at(0).digitValue();
}

}
