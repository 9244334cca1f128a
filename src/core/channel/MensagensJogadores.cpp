/*
 * Holds the players' messages until the master marks them read: Acrescenta queues or counts each
 * one, Texto renders the queue and the drop counts, and Lidas clears both, which gives every
 * sender his full quota again.
 */
#include "MensagensJogadores.h"

#include <QStringList>

bool TMensagensJogadores::Acrescenta(const QString &idUsuario, const QString &remetente, const QString &texto)
{
    // Runs before the limit check because Texto needs a name for dropped messages too; it shows
    // the latest one, while queued messages keep their own.
    m_nomes.insert(idUsuario, remetente);
    int &n = m_porRemetente[idUsuario];
    if (n >= kPorRemetente) {
        ++m_descartadas[idUsuario];
        return false;
    }
    ++n;
    QString t = texto.trimmed();
    // A text of 2001 characters is stored as 2000 plus the ellipsis.
    if (t.size() > kMaxTexto)
        t = t.left(kMaxTexto) + QStringLiteral("…");
    m_naoLidas.append({idUsuario, remetente, t});
    return true;
}

QString TMensagensJogadores::Texto() const
{
    QStringList linhas;
    for (const TMensagemJogador &m : m_naoLidas)
        linhas << m.remetente + QStringLiteral(": ") + m.texto;
    for (auto it = m_descartadas.cbegin(); it != m_descartadas.cend(); ++it)
        linhas << QStringLiteral("(%1 mensagens de %2 descartadas: já havia %3 não lidas)")
                      .arg(it.value())
                      .arg(m_nomes.value(it.key()))
                      .arg(kPorRemetente);
    return linhas.join(QStringLiteral("\n\n"));
}

void TMensagensJogadores::Lidas()
{
    m_naoLidas.clear();
    m_porRemetente.clear();
    m_descartadas.clear();
}
