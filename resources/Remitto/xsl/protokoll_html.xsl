<?xml version="1.0" encoding="UTF-8"?>
<!-- The result protocol of an online run as an HTML page: one row per TRANSACTION, the counts
     and the sum of the accepted amounts. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="windows-1252" indent="no"/>

<xsl:template match="/">
<html>
<head><title>Online Ergebnisse</title></head>
<body style="font-family: Tahoma; font-size: 10pt">
<h3><xsl:value-of select="*/@AppName"/> - Online Ergebnisse</h3>
<xsl:for-each select="(//TRANSACTION)[1]">
<p><b><xsl:value-of select="SENDER/ADDRESS/NAME"/></b>
<xsl:text> KtoNr: </xsl:text><xsl:value-of select="SENDER/ACCOUNT/ACCOUNTID"/>
<xsl:text> Blz: </xsl:text><xsl:value-of select="SENDER/ACCOUNT/FI"/>
<xsl:text> bei </xsl:text><xsl:value-of select="SENDER/ACCOUNT/FI/@NAME"/>
<xsl:text> Datum: </xsl:text><xsl:value-of select="@Datum"/></p>
</xsl:for-each>
<hr/>
<table border="1" cellspacing="0" cellpadding="3">
<tr style="background-color: whitesmoke"><th>Vorgang</th><th>Status</th><th>Betrag</th><th>Empfänger/VWZ</th></tr>
<xsl:for-each select="//TRANSACTION">
<tr>
<xsl:if test="@Farbe != ''"><xsl:attribute name="style">background-color: <xsl:value-of select="@Farbe"/></xsl:attribute></xsl:if>
<td><b><xsl:value-of select="@Nummer"/></b></td>
<td><xsl:value-of select="@Zustand"/><xsl:value-of select="@Art"/>
<xsl:if test="@Farbe = '#ffeeee' and STATE_OF_EXECUTION_DESC != ''"><br/>(<xsl:value-of select="STATE_OF_EXECUTION_DESC"/>)</xsl:if></td>
<td align="right"><xsl:value-of select="@Betrag"/></td>
<td><xsl:value-of select="RECEIVER/ADDRESS/NAME"/><br/>
<xsl:choose>
<xsl:when test="TRANSACTION_KEY = 13">IBAN: <xsl:value-of select="RECEIVER/ACCOUNT/IBAN"/> BIC: <xsl:value-of select="RECEIVER/ACCOUNT/BIC"/></xsl:when>
<xsl:otherwise>KtoNr.: <xsl:value-of select="RECEIVER/ACCOUNT/ACCOUNTID"/> BLZ: <xsl:value-of select="RECEIVER/ACCOUNT/FI"/> bei <xsl:value-of select="RECEIVER/ACCOUNT/FI/@NAME"/></xsl:otherwise>
</xsl:choose>
<xsl:for-each select="PURPOSE/TEXT[. != '']"><br/><xsl:value-of select="."/></xsl:for-each></td>
</tr>
</xsl:for-each>
</table>
<hr/>
<p>Anzahl Transaktionen: <xsl:value-of select="*/@Anzahl"/>, davon abgelehnt: <xsl:value-of select="*/@Abgelehnt"/>, davon akzeptiert: <xsl:value-of select="*/@Akzeptiert"/></p>
<p><b>Gesamt Zahlungsbetrag</b> (akzeptierte Transaktionen): <xsl:value-of select="*/@Summe"/></p>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
